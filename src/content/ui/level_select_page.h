#pragma once
// The level-select page: a numbered button for every level, twenty to a page with arrows to
// page through them, locked beyond the unlocked level; a start button, the count of finished
// levels, the garage button (when the game has a garage scene), the maker's other apps, and in
// development runs an unlock-all button.
#include <functional>
#include <vector>

#include "platform/core/scene_object.h"

namespace content::ui {

struct LevelSelectOptions {
    int levelCount = 0;
    // Each level's par (its proven fewest slides), in level order: the mark of a level finished
    // in par.
    std::vector<int> pars;
    bool garage = false;
    // The menu page this is: the garage's ways back to the menu open it again.
    int menuPage = 0;
    bool unlockAll = false;
    // The page's start button: the next level, as the menu's own.
    std::function<void()> start;
};

engine::SceneObject& BuildLevelSelectPage(engine::SceneObject& canvas, const LevelSelectOptions& options);

}  // namespace content::ui
