/*
 * Translates a rule and a layout into small tables of kinds, distances and neighbours. The
 * constructor groups blocks by their set of allowed cells and fills the tables, which the other
 * methods read. It does not check its input, so fitsSlideModel() has to accept the layout first.
 */
#include "levels/slide_model.h"

#include <algorithm>
#include <limits>
#include <map>

#include "levels/board_geometry.h"

namespace levels {

namespace {
// Five bits hold 0 to 31, enough for the empty kind and 25 block kinds. A word takes 12 cells, so
// cell 13 sits in word 1 at shift 5.
constexpr int kBitsPerCell = 5;
constexpr int kCellsPerWord = 64 / kBitsPerCell;
}  // namespace

SlideModel::SlideModel(const SolutionRule& rule, const BoardState& start) : cells_(start.cellCount()) {
  const BoardGeometry geometry(start.size(), 1.0f);
  for (int c = 0; c < cells_; ++c) {
    for (Direction d : kAllDirections) neighbour_[c][static_cast<int>(d)] = geometry.neighbour(c, d).value_or(-1);
  }
  // Kinds are numbered in the order of their sets of cells, so every layout of the same blocks
  // under the same rule numbers them alike (and can share tables built for the rule).
  std::map<std::vector<int>, int> kindOfSet;
  const auto allowedOf = [&rule](int block) {
    std::vector<int> allowed = rule.allowedCells(block);
    // Sorted so that the same cells listed in another order give the same map key.
    std::sort(allowed.begin(), allowed.end());
    return allowed;
  };
  for (int cell = 0; cell < cells_; ++cell) {
    if (start.blockAt(cell) != BoardState::kEmpty) kindOfSet.emplace(allowedOf(start.blockAt(cell)), 0);
  }
  kindOfBlock_.assign(static_cast<std::size_t>(cells_), 0);
  // Kind 0 gets a row of zeros, so kinds index the tables directly.
  cost_.assign(1, {});
  kindCounts_.assign(1, 0);
  for (auto& [allowed, kind] : kindOfSet) {
    // The 0 stored above was a placeholder; numbers are given only now, when the map holds every
    // set.
    kind = static_cast<int>(cost_.size());
    std::array<int, kMaxCells> cost{};
    for (int c = 0; c < cells_; ++c) {
      // An empty set would leave this huge value in the table and overflow the sum in estimate();
      // fitsSlideModel() refuses such blocks.
      int best = std::numeric_limits<int>::max();
      for (int a : allowed) best = std::min(best, geometry.manhattan(c, a));
      cost[c] = best;
    }
    cost_.push_back(cost);
    kindCounts_.push_back(0);
  }
  for (int cell = 0; cell < cells_; ++cell) {
    const int block = start.blockAt(cell);
    if (block == BoardState::kEmpty) {
      ++kindCounts_[0];
      continue;
    }
    const int kind = kindOfSet.at(allowedOf(block));
    kindOfBlock_[static_cast<std::size_t>(block)] = kind;
    ++kindCounts_[static_cast<std::size_t>(kind)];
    startKinds_[cell] = kind;
  }
}

std::vector<int> SlideModel::solvedCells(int kind) const {
  std::vector<int> cells;
  for (int c = 0; c < cells_; ++c) {
    if (cost(kind, c) == 0) cells.push_back(c);
  }
  return cells;
}

// Adds up each block's own distance as if no other block were in its way; the sum is 0 exactly
// when every block stands on a cell of its set.
int SlideModel::estimate(const Cells& kinds) const {
  int sum = 0;
  for (int c = 0; c < cells_; ++c) {
    if (kinds[c] != 0) sum += cost(kinds[c], c);
  }
  return sum;
}

double SlideModel::layoutCount(double cap) const {
  // cells! / (count of each kind)!, built up one cell at a time to stay exact while small.
  double layouts = 1.0;
  int placed = 0;
  for (int count : kindCounts_) {
    for (int k = 1; k <= count; ++k) {
      ++placed;
      // Each step yields a whole number: counts 1 and 2 give 1, then 1 * 2 / 1 = 2, then 2 * 3 / 2
      // = 3. The value never shrinks, as placed is at least k, so stopping at the cap is sound.
      layouts = layouts * placed / k;
      if (layouts > cap) return cap;
    }
  }
  return layouts;
}

void SlideModel::setKey(TranspositionTable::Key& key, int cell, int kind) {
  const int word = cell / kCellsPerWord;
  const int shift = (cell % kCellsPerWord) * kBitsPerCell;
  // Clears the cell's old five bits first, so a key can be updated in place for just the cells
  // that changed.
  key[static_cast<std::size_t>(word)] &= ~(std::uint64_t{31} << shift);
  key[static_cast<std::size_t>(word)] |= static_cast<std::uint64_t>(kind) << shift;
}

TranspositionTable::Key SlideModel::keyOf(const Cells& kinds) const {
  TranspositionTable::Key key{};
  for (int c = 0; c < cells_; ++c) setKey(key, c, kinds[c]);
  return key;
}

bool fitsSlideModel(const SolutionRule& rule, const BoardState& start) {
  const int cells = start.cellCount();
  if (start.size() < 1 || start.size() > 5 || rule.size() != start.size()) return false;
  if (static_cast<int>(start.cells().size()) != cells) return false;
  std::vector<bool> seen(static_cast<std::size_t>(cells), false);
  for (int block : start.cells()) {
    if (block == BoardState::kEmpty) continue;
    // The range test comes before the lookup in seen, and a block met twice is refused because
    // block numbers must be unique.
    if (block < 0 || block >= cells || seen[static_cast<std::size_t>(block)]) return false;
    seen[static_cast<std::size_t>(block)] = true;
    const auto& allowed = rule.allowedCells(block);
    if (allowed.empty()) return false;
    for (int cell : allowed) {
      if (cell < 0 || cell >= cells) return false;
    }
  }
  return true;
}

}  // namespace levels
