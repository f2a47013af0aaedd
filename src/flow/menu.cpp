/*
 * Loads scenes directly, one by name and the other by index.
 */
#include "flow/menu.h"

#include "platform/core/engine.h"
#include "ui/ui_handler_base.h"

void Menu::StartLevel() { engine().scenes().Load(BaseGame::UIHandlerBase::GameSceneName); }

void Menu::LoadGameScene() { engine().scenes().Load(1); }
