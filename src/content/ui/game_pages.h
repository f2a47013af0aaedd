#pragma once
// The game scene's screens: a 1080 x 1920 canvas with pages 0 to 6 (in-game HUD, level failed,
// level complete, pre-fail and vehicle selection, settings, pause, store), the fade curtain,
// the page controller wired to all of them and the scene's sound manager. Sets the game
// controller's `_uiHandler`.
#include "flow/game_manager.h"
#include "platform/core/engine.h"
#include "ui/ui_handler.h"

namespace content {

void BuildGamePages(engine::Engine& engine, BaseGame::GameManager& manager);

}  // namespace content
