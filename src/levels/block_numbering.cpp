/*
 * Builds two lookup tables in one pass over the board, one for each direction between solved cells
 * and block places, so that they stay inverse to each other. Lookups outside the tables, or on a
 * blank cell, give no value.
 */
#include "levels/block_numbering.h"

#include <algorithm>

namespace levels {

BlockNumbering::BlockNumbering(int size, const std::vector<int>& blanks) {
  const int cells = size * size;
  hierarchyOfCell_.assign(static_cast<std::size_t>(std::max(cells, 0)), -1);
  for (int cell = 0; cell < cells; ++cell) {
    if (std::find(blanks.begin(), blanks.end(), cell) != blanks.end()) continue;
    // The list's length before the push is the block's place. On a 2 x 2 board with cell 1 blank,
    // cells 0, 2 and 3 get places 0, 1 and 2.
    hierarchyOfCell_[static_cast<std::size_t>(cell)] = static_cast<int>(cellOfHierarchy_.size());
    cellOfHierarchy_.push_back(cell);
  }
}

std::string BlockNumbering::blockName(int solvedCell) { return "block " + std::to_string(solvedCell + 1); }

std::optional<int> BlockNumbering::hierarchyIndexOf(int solvedCell) const {
  if (solvedCell < 0 || solvedCell >= static_cast<int>(hierarchyOfCell_.size())) return std::nullopt;
  const int k = hierarchyOfCell_[static_cast<std::size_t>(solvedCell)];
  if (k < 0) return std::nullopt;
  return k;
}

std::optional<int> BlockNumbering::cellOfHierarchyIndex(int hierarchyIndex) const {
  if (hierarchyIndex < 0 || hierarchyIndex >= blockCount()) return std::nullopt;
  return cellOfHierarchy_[static_cast<std::size_t>(hierarchyIndex)];
}

}  // namespace levels
