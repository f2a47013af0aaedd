/*
 * Builds the level's contents once, on waking, provided both level and templates are set.
 */
#include "content/levels/level_contents.h"

#include "content/levels/level_object_builder.h"

namespace content {

void LevelContents::Awake() {
    if (built_ || !level || !templates) return;
    built_ = true;
    BuildLevelContents(engine(), *templates, level->level, object());
}

}  // namespace content
