#include "app/level_road.h"

#include "content/levels/level_contents.h"
#include "levels/level_goal.h"

namespace app {

std::shared_ptr<const levels::LayoutRoad> RoadOfLevel(const PuzzleTiles& board) {
    const auto* contents = board.object().GetComponentInParent<content::LevelContents>();
    if (!contents || !contents->level) return nullptr;
    // Worked out once per level; the level is held so its address names it as long as kept.
    static std::shared_ptr<const levels::LoadedLevel> level;
    static std::shared_ptr<const levels::LayoutRoad> road;
    if (level != contents->level) {
        level = contents->level;
        road = levels::LevelGoal(level->level).road();
    }
    return road;
}

}  // namespace app
