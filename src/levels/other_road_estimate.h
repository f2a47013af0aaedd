#pragma once

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "levels/layout_road.h"

namespace levels {

// A lower bound on the slides it takes the pieces to lay a whole road from the entry to the
// exit other than the level's own (LayoutRoad), for the solver's goal "any road that traces".
// Each cell of a road needs a piece open to both of its road's sides, and a slide moves one
// piece one cell, so the road needs at least the distance from each of its cells to the
// nearest piece of the kind it needs there. The least of that over every road is found as a
// shortest path over (cell, side entered) from the entry to the exit, leaving the level's own
// road at some step. Letting one piece count for several cells, and paths that cross
// themselves, only lowers the bound: it stays a bound. Zero exactly when another road is whole.
class OtherRoadEstimate {
 public:
  static constexpr int kNoRoad = std::numeric_limits<int>::max() / 4;

  explicit OtherRoadEstimate(const LayoutRoad& road);

  // `blockAt`: the block on each cell, BoardState::kEmpty on empty ones. kNoRoad when the
  // pieces can lay no other road at all.
  int value(std::span<const int> blockAt) const;

 private:
  static constexpr int kSides = 4;
  int state(int cell, Direction entered) const { return cell * kSides + static_cast<int>(entered); }
  void measureDistances(std::span<const int> blockAt) const;
  int step(int cell, Direction in, Direction out) const;
  void distancesToExit() const;

  const LayoutRoad& road_;
  // By cell and openings bits: the distance to the nearest piece of that kind.
  mutable std::vector<std::array<int, 16>> nearest_;
  // By (cell, side entered): the least cost of going on from there to the exit.
  mutable std::vector<int> toExit_;
  mutable std::vector<std::pair<int, int>> heap_;
};

}  // namespace levels
