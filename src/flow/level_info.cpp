#include "flow/level_info.h"

#include "flow/game_manager.h"
#include "platform/core/engine.h"

void LevelInfo::SetTheme() {
    auto* manager = BaseGame::GameManager::Instance();
    if (!manager) return;
    for (auto& t : manager->themes)
        if (t) t->SetActive(false);
    auto index = static_cast<std::size_t>(levelTheme);
    // A theme number beyond the scene's scenery shows none rather than reading past the list.
    if (index >= manager->themes.size() || !manager->themes[index]) {
        engine().log().Error("level theme without scenery ", static_cast<int>(levelTheme));
        return;
    }
    manager->themes[index]->SetActive(true);
}
