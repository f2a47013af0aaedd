#pragma once

#include <optional>
#include <span>
#include <vector>

#include "levels/board_geometry.h"
#include "levels/board_state.h"
#include "levels/level_description.h"
#include "levels/openings.h"
#include "levels/road_trace.h"

namespace levels {

// The road as a player sees it on any layout of the board: from the level's entry, each cell
// must hold a piece (as placed: a piece keeps its turn when it slides) open to the side the
// road comes in by, and its other opening leads on. The road is whole when it leaves the board
// through the level's exit, whichever pieces it took on the way and wherever the rest stand.
class LayoutRoad {
 public:
  // Other roads listed at most (otherRoads).
  static constexpr int kMostListedRoads = 400;

  // `road`: the solved board's road in driving order (drivingOrder). Expects a description
  // that passed checkStructure.
  LayoutRoad(const PuzzleTilesDescription& board, RoadPath road);

  // The whole road the layout shows, in driving order; none when the road from the entry
  // breaks off or leaves the board anywhere but through the exit.
  std::optional<RoadPath> trace(const BoardState& layout) const { return trace(layout.cells()); }
  // The same over the block on each cell (BoardState::kEmpty on empty ones).
  std::optional<RoadPath> trace(std::span<const int> blockAt) const;

  const BoardGeometry& geometry() const { return geometry_; }
  const RoadPath& levelRoad() const { return road_; }
  const RoadStep& entry() const { return road_.steps.front(); }
  const RoadStep& exit() const { return road_.steps.back(); }
  // The openings of a block's piece as placed (solved-cell numbering); none for fillers.
  Openings piece(int block) const { return pieces_[static_cast<std::size_t>(block)]; }
  int blockCount() const { return static_cast<int>(pieces_.size()); }
  // The whole roads other than the level's own that its pieces can lay (OtherRoad, with some of
  // them), each in driving order; empty also when there are more than kMostListedRoads.
  const std::vector<RoadPath>& otherRoads() const { return otherRoads_; }

 private:
  BoardGeometry geometry_;
  RoadPath road_;
  std::vector<Openings> pieces_;
  std::vector<RoadPath> otherRoads_;
};

// The other opening of a two-sided piece entered by `entered`; none when the piece does not
// open that way or is not a plain two-sided piece.
std::optional<Direction> wayOn(Openings piece, Direction entered);

}  // namespace levels
