#include "levels/other_road_estimate.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace levels {

OtherRoadEstimate::OtherRoadEstimate(const LayoutRoad& road)
    : road_(road),
      nearest_(static_cast<std::size_t>(road.geometry().cellCount())),
      toExit_(static_cast<std::size_t>(road.geometry().cellCount() * kSides)) {}

void OtherRoadEstimate::measureDistances(std::span<const int> blockAt) const {
  const BoardGeometry& g = road_.geometry();
  for (auto& byKind : nearest_) byKind.fill(kNoRoad);
  for (int from = 0; from < g.cellCount(); ++from) {
    const int block = blockAt[static_cast<std::size_t>(from)];
    if (block < 0) continue;
    const Openings piece = road_.piece(block);
    if (piece.count() != 2) continue;
    for (int cell = 0; cell < g.cellCount(); ++cell) {
      int& d = nearest_[static_cast<std::size_t>(cell)][piece.bits()];
      d = std::min(d, g.manhattan(from, cell));
    }
  }
}

int OtherRoadEstimate::step(int cell, Direction in, Direction out) const {
  return nearest_[static_cast<std::size_t>(cell)][Openings{in, out}.bits()];
}

// Shortest costs to the exit over the reversed moves: (cell, entered) goes on by any other side
// `out` to the neighbour that way, entered by its opposite side, or off the board if that is
// the exit.
void OtherRoadEstimate::distancesToExit() const {
  const BoardGeometry& g = road_.geometry();
  std::fill(toExit_.begin(), toExit_.end(), kNoRoad);
  heap_.clear();
  const auto offer = [&](int cell, Direction in, int cost) {
    int& known = toExit_[static_cast<std::size_t>(state(cell, in))];
    if (cost >= known) return;
    known = cost;
    heap_.emplace_back(cost, state(cell, in));
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
  };
  const RoadStep& exit = road_.exit();
  for (Direction in : kAllDirections) {
    if (in != exit.exitSide) offer(exit.cell, in, step(exit.cell, in, exit.exitSide));
  }
  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    const auto [cost, s] = heap_.back();
    heap_.pop_back();
    if (cost >= kNoRoad || cost > toExit_[static_cast<std::size_t>(s)]) continue;
    const int cell = s / kSides;
    const Direction entered = static_cast<Direction>(s % kSides);
    // The cell before this one on the way, left by the side facing this cell.
    const auto before = g.neighbour(cell, entered);
    if (!before) continue;
    const Direction leftBy = opposite(entered);
    for (Direction in : kAllDirections) {
      if (in == leftBy) continue;
      const int d = step(*before, in, leftBy);
      if (d < kNoRoad) offer(*before, in, cost + d);
    }
  }
}

int OtherRoadEstimate::value(std::span<const int> blockAt) const {
  measureDistances(blockAt);
  distancesToExit();
  const BoardGeometry& g = road_.geometry();
  int best = kNoRoad;
  int along = 0;  // the cost of following the level's road up to the current step
  for (const RoadStep& s : road_.levelRoad().steps) {
    for (Direction out : kAllDirections) {
      if (out == s.entrySide || out == s.exitSide) continue;
      const int here = step(s.cell, s.entrySide, out);
      const auto next = g.neighbour(s.cell, out);
      if (here >= kNoRoad || !next) continue;
      const int rest = toExit_[static_cast<std::size_t>(state(*next, opposite(out)))];
      if (rest < kNoRoad) best = std::min(best, along + here + rest);
    }
    const int own = step(s.cell, s.entrySide, s.exitSide);
    if (own >= kNoRoad) break;
    along += own;
    if (along >= best) break;
  }
  return best;
}

}  // namespace levels
