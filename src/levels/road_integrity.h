#pragma once

#include "levels/board_state.h"
#include "levels/level_description.h"
#include "levels/road_trace.h"

namespace levels {

// Whether the layout shows the whole road: every road cell holds a block with the same tile
// as in the solved board.
bool roadIsWhole(const PuzzleTilesDescription& board, const RoadPath& road, const BoardState& state);

}  // namespace levels
