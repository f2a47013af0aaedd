#pragma once
// "Menu": the title page with a start button into the game and a button to the level-select
// page, which is also the page the retry opens (page 5), and the loading overlay that stays
// through later loads.
#include "content/scenes/game_scene.h"
#include "platform/core/engine.h"

namespace content {

// The level-select page has a button for every level `game` reads.
void BuildMenuScene(engine::Engine& engine, const GameSceneOptions& game);

}  // namespace content
