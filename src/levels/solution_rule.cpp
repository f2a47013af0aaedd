/*
 * Turns a board description into a list of permitted end cells per block, then tests layouts
 * against those lists. A block is numbered by the cell it fills when solved, so block and cell
 * numbers share one index range.
 */
#include "levels/solution_rule.h"

#include <algorithm>

namespace levels {

SolutionRule::SolutionRule(int size, std::vector<std::vector<int>> allowedCells)
    : size_(size), allowed_(std::move(allowedCells)) {}

SolutionRule SolutionRule::fromDescription(const PuzzleTilesDescription& board) {
  std::vector<std::vector<int>> allowed(board.tiles.size());
  for (std::size_t cell = 0; cell < board.tiles.size(); ++cell) {
    const auto& tile = board.tiles[cell];
    if (!tile) continue;
    // The block's own cell goes in before its alternates: a tile at cell 4 with alternates 1 and 7
    // gives {4, 1, 7}.
    allowed[cell].push_back(static_cast<int>(cell));
    allowed[cell].insert(allowed[cell].end(), tile->alterIndexes.begin(), tile->alterIndexes.end());
  }
  return SolutionRule(board._pSize, std::move(allowed));
}

const std::vector<int>& SolutionRule::allowedCells(int block) const {
  // Static, so the returned reference stays valid when the block number is outside the board.
  static const std::vector<int> kNone;
  if (block < 0 || block >= static_cast<int>(allowed_.size())) return kNone;
  return allowed_[static_cast<std::size_t>(block)];
}

bool SolutionRule::allows(int block, int cell) const {
  const auto& cells = allowedCells(block);
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool SolutionRule::isSolved(const BoardState& state) const {
  for (int cell = 0; cell < state.cellCount(); ++cell) {
    const int block = state.blockAt(cell);
    if (block != BoardState::kEmpty && !allows(block, cell)) return false;
  }
  return true;
}

}  // namespace levels
