#pragma once

#include <vector>

#include "levels/level_description.h"
#include "levels/level_error.h"
#include "levels/road_trace.h"
#include "levels/solution_rule.h"

namespace levels {

// Proves that the solution check and the road agree over every layout of the board, reachable
// or not: every layout in which the road is whole is accepted, and every accepted layout has
// the road whole. Each error names a layout that breaks it. Expects a board whose road traced.
std::vector<LevelError> proveSolutionRule(const PuzzleTilesDescription& board, const RoadPath& road);

}  // namespace levels
