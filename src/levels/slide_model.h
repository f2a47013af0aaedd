#pragma once

#include <array>
#include <vector>

#include "levels/board_state.h"
#include "levels/solution_rule.h"
#include "levels/transposition_table.h"

namespace levels {

// The board as the searches see it. Blocks that may end on the same set of cells are
// interchangeable, so each cell holds a kind (0 empty, 1.. a set of allowed cells) rather
// than a block; layouts that only swap such blocks are the same layout.
class SlideModel {
 public:
  static constexpr int kMaxCells = 25;
  using Cells = std::array<int, kMaxCells>;

  // Expects a layout that fits (at most 5x5, valid block numbers; see fitsSlideModel).
  SlideModel(const SolutionRule& rule, const BoardState& start);

  int cellCount() const { return cells_; }
  const Cells& startKinds() const { return startKinds_; }
  int kindOf(int block) const { return kindOfBlock_[static_cast<std::size_t>(block)]; }
  // Kinds are 0 (empty) to kinds() - 1; how many blocks (or empty cells) each has.
  int kinds() const { return static_cast<int>(kindCounts_.size()); }
  int countOf(int kind) const { return kindCounts_[static_cast<std::size_t>(kind)]; }
  // Neighbouring cell on that side, -1 past the edge.
  int neighbour(int cell, Direction side) const { return neighbour_[cell][static_cast<int>(side)]; }
  // Distance from a cell to the nearest cell where a block of this kind counts as solved.
  int cost(int kind, int cell) const { return cost_[static_cast<std::size_t>(kind)][cell]; }
  // The cells where a block of this kind counts as solved, in increasing order.
  std::vector<int> solvedCells(int kind) const;
  int estimate(const Cells& kinds) const;
  // How many different layouts of kinds the board has, capped at `cap`.
  double layoutCount(double cap) const;

  static void setKey(TranspositionTable::Key& key, int cell, int kind);
  TranspositionTable::Key keyOf(const Cells& kinds) const;

 private:
  int cells_;
  std::vector<int> kindOfBlock_;
  std::vector<std::array<int, kMaxCells>> cost_;
  std::vector<int> kindCounts_;  // [0]: empty cells
  std::array<std::array<int, 4>, kMaxCells> neighbour_{};
  Cells startKinds_{};
};

// Whether the searches can take this layout: at most 5x5, every block once, rule and layout
// of the same size, allowed cells on the board.
bool fitsSlideModel(const SolutionRule& rule, const BoardState& start);

}  // namespace levels
