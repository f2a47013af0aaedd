/*
 * Holds a sliding-puzzle position as a list from cell to block and applies moves to it. Both
 * starting layouts come from the same solved list, and legality is decided in slideTarget alone,
 * which the neighbour count and apply share.
 */
#include "levels/board_state.h"

#include <algorithm>

namespace levels {

namespace {

std::vector<int> solvedCells(const PuzzleTilesDescription& board) {
  const int cells = board._pSize * board._pSize;
  std::vector<int> at(static_cast<std::size_t>(cells));
  for (int cell = 0; cell < cells; ++cell) at[static_cast<std::size_t>(cell)] = cell;
  for (int blank : board.blanks) at[static_cast<std::size_t>(blank)] = BoardState::kEmpty;
  return at;
}

}  // namespace

BoardState::BoardState(int size, std::vector<int> blockAt) : size_(size), blockAt_(std::move(blockAt)) {}

BoardState BoardState::solved(const PuzzleTilesDescription& board) {
  return BoardState(board._pSize, solvedCells(board));
}

BoardState BoardState::scattered(const PuzzleTilesDescription& board) {
  if (!board.needRandomize) return solved(board);
  const std::vector<int> home = solvedCells(board);
  std::vector<int> at(home.size(), kEmpty);
  for (std::size_t cell = 0; cell < home.size(); ++cell) {
    // randomOrder gives the cell where a block starts: an entry of 5 at cell 0 puts block 0 on
    // cell 5. Blank cells are skipped, as their entry is -1 and no valid index.
    if (home[cell] != kEmpty) at[static_cast<std::size_t>(board.randomOrder[cell])] = home[cell];
  }
  return BoardState(board._pSize, std::move(at));
}

std::optional<int> BoardState::cellOf(int block) const {
  const auto it = std::find(blockAt_.begin(), blockAt_.end(), block);
  // The search would find an empty cell when asked for -1, so that value is refused as a block.
  if (block == kEmpty || it == blockAt_.end()) return std::nullopt;
  return static_cast<int>(it - blockAt_.begin());
}

std::optional<int> BoardState::slideTarget(int block, Direction d) const {
  const auto from = cellOf(block);
  if (!from) return std::nullopt;
  const auto to = geometry().neighbour(*from, d);
  if (!to || blockAt(*to) != kEmpty) return std::nullopt;
  return to;
}

int BoardState::emptyNeighbourCount(int block) const {
  int n = 0;
  for (Direction d : kAllDirections) n += slideTarget(block, d) ? 1 : 0;
  return n;
}

bool BoardState::apply(const Move& move) {
  const auto to = slideTarget(move.block, move.direction);
  if (!to) return false;
  // The old cell is emptied before the new one is filled, because cellOf searches the list and
  // could find the wrong cell if the block stood on both.
  blockAt_[static_cast<std::size_t>(*cellOf(move.block))] = kEmpty;
  blockAt_[static_cast<std::size_t>(*to)] = move.block;
  return true;
}

}  // namespace levels
