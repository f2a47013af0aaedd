#pragma once

#include <vector>

#include "levels/level_description.h"
#include "levels/level_error.h"

namespace levels {

// The game frees only the step's block and moves the script on after every slide of it, the
// way the arrow points or not; when the script ends every block is free. A player who strays
// must never meet a step whose block cannot slide at all: that leaves no input that does
// anything. Follows every way the steps' blocks can go and reports the first such dead end.
// Expects a description that passed checkStructure and has a tutorial.
std::vector<LevelError> checkTutorialDetours(const LevelDescription& level);

}  // namespace levels
