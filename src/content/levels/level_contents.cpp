/*
 * Traces the level's road on the first wake that has both level and templates, then builds the
 * contents from it.
 */
#include "content/levels/level_contents.h"

#include "content/levels/level_object_builder.h"
#include "levels/level_goal.h"

namespace content {

void LevelContents::Awake() {
    if (built_ || !level || !templates) return;
    built_ = true;
    road = levels::LevelGoal(level->level).road();
    BuildLevelContents(engine(), *templates, level->level, road, object());
}

}  // namespace content
