#pragma once

#include <vector>

#include "levels/level_description.h"
#include "levels/level_error.h"

namespace levels {

// The rules that make a description safe to build from: sizes, index ranges, known templates,
// stars and decorations on blocks, enough decorations, a scatter order that sends every block
// to its own cell. Errors carry the field and the reason; the caller fills in the file.
std::vector<LevelError> checkStructure(const LevelDescription& level);

}  // namespace levels
