#pragma once

#include <vector>

#include "levels/board_state.h"
#include "levels/level_description.h"

namespace levels {

// When a board counts as solved: every block stands on its own cell or on one of the
// alternates its tile lists; empty cells may be anywhere.
class SolutionRule {
 public:
  // allowedCells[b]: the cells block b may end on (its own first); empty for blank cells.
  SolutionRule(int size, std::vector<std::vector<int>> allowedCells);
  // Expects a description that passed checkStructure.
  static SolutionRule fromDescription(const PuzzleTilesDescription& board);

  int size() const { return size_; }
  const std::vector<int>& allowedCells(int block) const;
  bool allows(int block, int cell) const;
  bool isSolved(const BoardState& state) const;

  friend bool operator==(const SolutionRule&, const SolutionRule&) = default;

 private:
  int size_;
  std::vector<std::vector<int>> allowed_;
};

}  // namespace levels
