/*
 * Validates the attached level the first time its object is enabled, logs each problem, and leaves
 * the verdict for passed().
 */
#include "content/levels/level_open_check.h"

#include "levels/level_validator.h"
#include "platform/core/engine.h"

namespace content {

void LevelOpenCheck::OnEnable() {
    // Without a level the flag stays unset, so a later enable can still check.
    if (checked_ || !level) return;
    checked_ = true;
    const levels::ValidationReport report =
        levels::validateLevel(level->level, level->file.string(), {.solve = false, .solver = {}});
    passed_ = report.ok();
    for (const auto& error : report.errors) engine().log().Problem("level at fault: ", error.message());
}

}  // namespace content
