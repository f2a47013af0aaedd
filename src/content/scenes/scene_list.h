#pragma once
// The build list: every scene the game can load, by name and index.
#include "content/scenes/game_scene.h"
#include "platform/core/scene_manager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes, const GameSceneOptions& game);

}  // namespace content
