#pragma once
// The active board as the level solver sees it: which block stands on each cell, which cells
// count as solved for each block, which blocks may move now, and the level's road, since the
// game also wins on any other whole road its pieces lay.
#include <memory>
#include <optional>
#include <vector>

#include "levels/board_state.h"
#include "levels/layout_road.h"
#include "levels/solution_rule.h"
#include "puzzle/puzzle_tiles.h"

namespace app {

struct BoardReading {
    levels::BoardState state;
    levels::SolutionRule rule;
    std::vector<int> unlockedBlocks;
    std::shared_ptr<const levels::LayoutRoad> road;
};

// None while a block stands between cells.
std::optional<BoardReading> ReadBoard(const PuzzleTiles& board);

}  // namespace app
