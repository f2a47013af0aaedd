#pragma once

#include <array>
#include <limits>
#include <span>
#include <utility>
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
// A block no road can use (ground) on one of the road's cells must also slide away: a slide
// of its own each. Where the pieces lay few other roads, each is listed and its bound is the least total
// distance with every cell given a piece of its own (AssignmentCosts): far stronger where a road
// needs several pieces of one kind.
class OtherRoadEstimate {
 public:
  explicit OtherRoadEstimate(const LayoutRoad& road);
  // How many other roads are listed (LayoutRoad::otherRoads; 0 also when there are too many
  // to list, and then the shortest-path bound alone serves).
  int listedRoads() const { return static_cast<int>(roads_.size()); }

  // `blockAt`: the block on each cell, BoardState::kEmpty on empty ones. The bound when it is
  // at most `limit`; otherwise limit + 1, which is then still a bound (the search only needs
  // to know that it goes past its limit).
  int value(std::span<const int> blockAt, int limit) const;

 private:
  static constexpr int kSides = 4;
  static constexpr int kKinds = 16;  // by Openings::bits()
  static constexpr int kUnknown = std::numeric_limits<int>::max() / 4;

  // A listed road: for each kind of piece it needs, the cells that need one.
  struct ListedRoad {
    std::vector<std::pair<int, std::vector<int>>> cellsByKind;
    std::vector<int> cells;
  };

  int state(int cell, Direction entered) const { return cell * kSides + static_cast<int>(entered); }
  void listRoads();
  int walkBound(int limit) const;
  int listedBound(int limit) const;
  int nearest(int cell, int kind) const;
  void collectPieces(std::span<const int> blockAt) const;
  // The distance from the cell to the nearest piece open to both sides, worked out when first
  // asked for this layout; kUnknown when there is no such piece.
  int step(int cell, Direction in, Direction out) const;
  void distancesToExit(int limit) const;
  void offer(int cell, Direction in, int cost) const;

  const LayoutRoad& road_;
  int cells_;
  std::vector<ListedRoad> roads_;
  std::vector<int> manhattan_;  // cells_ x cells_
  // The layout's pieces by kind: the cells that hold one.
  mutable std::array<std::vector<int>, kKinds> piecesOf_;
  mutable std::vector<int> groundOn_;  // by cell: 1 when a block no road can use stands there
  mutable std::vector<int> nearest_;  // by cell * kKinds + kind, kNotWorkedOut until worked out
  // By (cell, side entered): the least cost of going on from there to the exit, where known.
  mutable std::vector<int> toExit_;
  mutable std::vector<std::pair<int, int>> heap_;
  mutable std::size_t nearestRoad_ = 0;
};

}  // namespace levels
