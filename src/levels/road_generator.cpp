/*
 * Builds a random road by depth-first search with backtracking. run() draws an edge cell and one
 * of its edge sides as the entry, then extend() calls itself cell by cell, sharing path_, visited_
 * and budget_, until the road has its full length and ends on the edge. The start is drawn once
 * per search, so an empty result does not prove that no such road exists.
 */
#include "levels/road_generator.h"

#include <vector>

#include "levels/board_geometry.h"

namespace levels {

namespace {

constexpr int kSearchBudget = 20000;

std::vector<Direction> edgeSides(const BoardGeometry& g, int cell) {
  std::vector<Direction> sides;
  for (Direction d : kAllDirections) {
    if (!g.neighbour(cell, d)) sides.push_back(d);
  }
  return sides;
}

class RoadSearch {
 public:
  RoadSearch(int size, int length, Rng& rng) : geometry_(size, 1.0f), length_(length), rng_(rng) {}

  std::optional<RoadPath> run() {
    std::vector<int> starts;
    for (int c = 0; c < geometry_.cellCount(); ++c) {
      if (!edgeSides(geometry_, c).empty()) starts.push_back(c);
    }
    const int start = starts[static_cast<std::size_t>(rng_.below(static_cast<int>(starts.size())))];
    const auto sides = edgeSides(geometry_, start);
    const Direction entry = sides[static_cast<std::size_t>(rng_.below(static_cast<int>(sides.size())))];
    visited_.assign(static_cast<std::size_t>(geometry_.cellCount()), false);
    if (!extend(start, entry)) return std::nullopt;
    return path_;
  }

 private:
  bool extend(int cell, Direction entry) {
    // Counts calls over the whole search and is not given back on backtracking, so once it is
    // spent the pending calls all fail too.
    if (++budget_ > kSearchBudget) return false;
    visited_[static_cast<std::size_t>(cell)] = true;
    if (static_cast<int>(path_.steps.size()) + 1 == length_) {
      std::vector<Direction> exits;
      for (Direction d : edgeSides(geometry_, cell)) {
        // Matters only for a road of one cell, since later cells are entered from a neighbour:
        // with length 1 on a 3x3 board, only a corner has a second edge side to leave by.
        if (d != entry) exits.push_back(d);
      }
      if (!exits.empty()) {
        path_.steps.push_back({cell, entry, exits[static_cast<std::size_t>(rng_.below(static_cast<int>(exits.size())))]});
        return true;
      }
    } else {
      std::vector<Direction> ways(kAllDirections.begin(), kAllDirections.end());
      rng_.shuffle(ways);
      for (Direction d : ways) {
        const auto next = geometry_.neighbour(cell, d);
        if (d == entry || !next || visited_[static_cast<std::size_t>(*next)]) continue;
        path_.steps.push_back({cell, entry, d});
        if (extend(*next, opposite(d))) return true;
        path_.steps.pop_back();
      }
    }
    // Frees the cell again, so that another branch may run through it.
    visited_[static_cast<std::size_t>(cell)] = false;
    return false;
  }

  BoardGeometry geometry_;
  int length_;
  Rng& rng_;
  std::vector<bool> visited_;
  RoadPath path_;
  int budget_ = 0;
};

}  // namespace

std::optional<RoadPath> generateRoad(int size, int length, Rng& rng) {
  if (size < 1 || length < 1 || length > size * size) return std::nullopt;
  return RoadSearch(size, length, rng).run();
}

}  // namespace levels
