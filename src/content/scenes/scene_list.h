#pragma once
// The build list: every scene the game can load, by name and index; the boot scene is index 0.
#include "content/scenes/game_scene.h"
#include "platform/core/scene_manager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes, const GameSceneOptions& game);

}  // namespace content
