#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/board_state.h"
#include "levels/level_description.h"
#include "levels/road_trace.h"

namespace levels {

// A whole road from the level's entry to its exit other than the level's own, laid by some of
// its road pieces as they are placed (a piece keeps its turn when it slides), wherever the
// other blocks stand. `blocks[k]` is the block whose piece lies on `path.steps[k].cell`.
struct OtherRoad {
  RoadPath path;
  std::vector<int> blocks;
};

// Which other roads count: those that use every road piece (a piece left over elsewhere would
// look like a spare), or also those that use only some of them.
enum class RoadPieces { all, some };

// Every self-avoiding path from the entry to the exit is tried, each cell taking a piece still
// unused that joins the side it is entered by to the side it is left by. None when the road of
// the solved board is the only whole road its pieces can lay; with `some`, a whole road and a
// solved board are then the same thing on every layout.
std::optional<OtherRoad> findOtherRoad(const PuzzleTilesDescription& board, const RoadPath& road, RoadPieces use);

// Every such road in turn, until `visit` returns true (stop). `road` in driving order gives
// each road in driving order too.
void forEachOtherRoad(const PuzzleTilesDescription& board, const RoadPath& road, RoadPieces use,
                      const std::function<bool(const OtherRoad&)>& visit);

// "cells 0 1 2, pieces L - J, blocks 7 8 9" in driving order, each piece drawn as level text
// draws it (block N as in its name "block N").
std::string describeOtherRoad(const OtherRoad& other);

// A layout that shows the other road: its pieces on its cells, the other blocks on the
// remaining cells in cell order (it need not be reachable by slides).
BoardState layoutShowing(const PuzzleTilesDescription& board, const OtherRoad& other);

}  // namespace levels
