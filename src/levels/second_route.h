#pragma once

#include <optional>
#include <vector>

#include "levels/level_description.h"
#include "levels/road_trace.h"

namespace levels {

// Another whole road from the same entry to the same exit that all of the board's road pieces
// can lay: the cells it runs through in order, or none when the road of the solved board is the
// only one. A player who lays it sees a whole road the car does not drive.
std::optional<std::vector<int>> findSecondRoute(const PuzzleTilesDescription& board, const RoadPath& road);

}  // namespace levels
