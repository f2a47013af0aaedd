#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/level_description.h"

namespace levels {

// The two ways the game names a block: its object name "block " + (solved cell + 1), and its
// place in the hierarchy, the k-th block counting cells from 0 and skipping the blanks of the
// solved board (the numbering the tutorial and the block lock use).
class BlockNumbering {
 public:
  BlockNumbering(int size, const std::vector<int>& blanks);
  explicit BlockNumbering(const PuzzleTilesDescription& board) : BlockNumbering(board._pSize, board.blanks) {}

  static std::string blockName(int solvedCell);
  int blockCount() const { return static_cast<int>(cellOfHierarchy_.size()); }
  std::optional<int> hierarchyIndexOf(int solvedCell) const;
  std::optional<int> cellOfHierarchyIndex(int hierarchyIndex) const;

 private:
  std::vector<int> hierarchyOfCell_;  // -1 for blank cells
  std::vector<int> cellOfHierarchy_;
};

}  // namespace levels
