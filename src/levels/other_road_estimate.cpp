/*
 * Bounds from below the slides needed before the pieces lay a road other than the level's own.
 * value() first indexes the layout by kind of piece and by ground blocks, and the cost functions
 * then read that index. If other roads are listed, each is priced by pairing its cells with
 * distinct pieces; otherwise shortest costs to the exit are joined to branches off the level's
 * road. Both ways return at most limit + 1. The scratch tables are mutable members, so one object
 * serves one call at a time.
 */
#include "levels/other_road_estimate.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "levels/piece_assignment.h"

namespace levels {

namespace {
// Differs from kUnknown, so that a kind with no piece is remembered too and not searched for
// again.
constexpr int kNotWorkedOut = std::numeric_limits<int>::max();
}  // namespace

// Members are initialised in declaration order, so cells_ must stay declared before the tables
// sized by it. The road is held by reference and must outlive the estimate.
OtherRoadEstimate::OtherRoadEstimate(const LayoutRoad& road)
    : road_(road),
      cells_(road.geometry().cellCount()),
      manhattan_(static_cast<std::size_t>(cells_ * cells_)),
      groundOn_(static_cast<std::size_t>(cells_), 0),
      nearest_(static_cast<std::size_t>(cells_ * kKinds)),
      toExit_(static_cast<std::size_t>(cells_ * kSides)) {
  for (int a = 0; a < cells_; ++a) {
    for (int b = 0; b < cells_; ++b) manhattan_[static_cast<std::size_t>(a * cells_ + b)] = road.geometry().manhattan(a, b);
  }
  listRoads();
}

// Each of the roads the pieces can lay, by kind of piece.
void OtherRoadEstimate::listRoads() {
  for (const RoadPath& other : road_.otherRoads()) {
    ListedRoad listed;
    for (const RoadStep& step : other.steps) {
      const int kind = Openings{step.entrySide, step.exitSide}.bits();
      auto it = std::find_if(listed.cellsByKind.begin(), listed.cellsByKind.end(), [&](const auto& g) { return g.first == kind; });
      if (it == listed.cellsByKind.end()) it = listed.cellsByKind.insert(listed.cellsByKind.end(), {kind, {}});
      it->second.push_back(step.cell);
      listed.cells.push_back(step.cell);
    }
    roads_.push_back(std::move(listed));
  }
}

void OtherRoadEstimate::collectPieces(std::span<const int> blockAt) const {
  for (auto& cells : piecesOf_) cells.clear();
  for (int cell = 0; cell < cells_; ++cell) {
    const int block = blockAt[static_cast<std::size_t>(cell)];
    groundOn_[static_cast<std::size_t>(cell)] = 0;
    if (block < 0) continue;
    const Openings piece = road_.piece(block);
    // A road enters a cell by one side and leaves by another, so a piece with two openings can
    // serve; any other block counts as ground.
    if (piece.count() == 2) {
      piecesOf_[piece.bits()].push_back(cell);
    } else {
      groundOn_[static_cast<std::size_t>(cell)] = 1;
    }
  }
  // The cached distances hold for one layout, so each new one clears them.
  std::fill(nearest_.begin(), nearest_.end(), kNotWorkedOut);
}

int OtherRoadEstimate::step(int cell, Direction in, Direction out) const {
  const int d = nearest(cell, Openings{in, out}.bits());
  return d < kUnknown ? d + groundOn_[static_cast<std::size_t>(cell)] : d;
}

int OtherRoadEstimate::nearest(int cell, int kind) const {
  int& d = nearest_[static_cast<std::size_t>(cell * kKinds + kind)];
  if (d == kNotWorkedOut) {
    d = kUnknown;
    for (int from : piecesOf_[static_cast<std::size_t>(kind)]) d = std::min(d, manhattan_[static_cast<std::size_t>(from * cells_ + cell)]);
  }
  return d;
}

void OtherRoadEstimate::offer(int cell, Direction in, int cost) const {
  int& known = toExit_[static_cast<std::size_t>(state(cell, in))];
  // This also drops kUnknown, the value toExit_ starts from, so a state that lacks a piece never
  // enters the heap.
  if (cost >= known) return;
  known = cost;
  heap_.emplace_back(cost, state(cell, in));
  std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
}

// Shortest costs to the exit, up to `limit`, over the moves reversed: (cell, entered) goes on
// by any other side to the neighbour that way, entered by its opposite side, or off the board
// if that is the exit.
void OtherRoadEstimate::distancesToExit(int limit) const {
  std::fill(toExit_.begin(), toExit_.end(), kUnknown);
  heap_.clear();
  const RoadStep& exit = road_.exit();
  for (Direction in : kAllDirections) {
    if (in != exit.exitSide) offer(exit.cell, in, step(exit.cell, in, exit.exitSide));
  }
  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    const auto [cost, s] = heap_.back();
    heap_.pop_back();
    // States still waiting cost more than the limit, so whatever value they hold cannot lower a
    // bound that starts at limit + 1.
    if (cost > limit) break;
    // An outdated entry: offer() leaves the old one in the heap when it finds a lower cost for the
    // same state.
    if (cost > toExit_[static_cast<std::size_t>(s)]) continue;
    const int cell = s / kSides;
    const Direction entered = static_cast<Direction>(s % kSides);
    // The cell before this one on the way, left by the side facing this cell.
    const auto before = road_.geometry().neighbour(cell, entered);
    if (!before) continue;
    const Direction leftBy = opposite(entered);
    for (Direction in : kAllDirections) {
      if (in == leftBy) continue;
      // A state's cost includes its own cell, so each step back adds the price of the earlier
      // cell.
      const int d = step(*before, in, leftBy);
      if (d < kUnknown) offer(*before, in, cost + d);
    }
  }
}

int OtherRoadEstimate::value(std::span<const int> blockAt, int limit) const {
  collectPieces(blockAt);
  return roads_.empty() ? walkBound(limit) : listedBound(limit);
}

int OtherRoadEstimate::listedBound(int limit) const {
  int best = limit + 1;
  // The road that was nearest last time is likely nearest again: tried first, it lets the
  // others stop early.
  const std::size_t first = nearestRoad_ < roads_.size() ? nearestRoad_ : 0;
  for (std::size_t k = 0; k < roads_.size(); ++k) {
    const std::size_t index = (first + k) % roads_.size();
    const ListedRoad& listed = roads_[index];
    // The nearest piece for each cell first: cheap, and often already too far.
    int quick = 0;
    for (int cell : listed.cells) quick += groundOn_[static_cast<std::size_t>(cell)];
    for (const auto& [kind, cells] : listed.cellsByKind) {
      for (int cell : cells) quick += nearest(cell, kind);
      if (quick >= best) break;
    }
    // Each cell pays at least the distance to its nearest piece, so the paired total cannot come
    // out below `quick`.
    if (quick >= best) continue;
    int total = 0;
    for (int cell : listed.cells) total += groundOn_[static_cast<std::size_t>(cell)];
    for (const auto& [kind, cells] : listed.cellsByKind) {
      const auto& pieces = piecesOf_[static_cast<std::size_t>(kind)];
      AssignmentCosts costs;
      costs.rows = static_cast<int>(cells.size());
      costs.columns = static_cast<int>(pieces.size());
      for (std::size_t r = 0; r < cells.size(); ++r) {
        for (std::size_t c = 0; c < pieces.size(); ++c)
          costs.cost[r][c] = manhattan_[static_cast<std::size_t>(pieces[c] * cells_ + cells[r])];
      }
      // Each cell takes a piece of its own. If one cell lies 1 and 5 from two pieces and another 2
      // and 4, the nearest distances sum to 3 by sharing the first piece, while the pairing costs
      // 1 + 4 = 5.
      total += leastAssignment(costs);
      if (total >= best) break;
    }
    if (total < best) {
      best = total;
      // Changes the order in which the next call tries the roads, not its result.
      nearestRoad_ = index;
    }
  }
  return best;
}

int OtherRoadEstimate::walkBound(int limit) const {
  distancesToExit(limit);
  int best = limit + 1;
  int along = 0;  // the cost of following the level's road up to the current step
  for (const RoadStep& s : road_.levelRoad().steps) {
    for (Direction out : kAllDirections) {
      if (out == s.entrySide || out == s.exitSide) continue;
      const auto next = road_.geometry().neighbour(s.cell, out);
      if (!next) continue;
      const int here = step(s.cell, s.entrySide, out);
      const int rest = toExit_[static_cast<std::size_t>(state(*next, opposite(out)))];
      // With 2 spent along the level's road, 1 for this cell's new piece and 3 from the neighbour
      // on, the candidate is 6.
      if (here < kUnknown && rest < kUnknown) best = std::min(best, along + here + rest);
    }
    along += step(s.cell, s.entrySide, s.exitSide);
    // Costs are never negative, so a later branch costs at least `along` and cannot improve on
    // `best`.
    if (along >= best) break;
  }
  return best;
}

}  // namespace levels
