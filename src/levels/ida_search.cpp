#include "levels/ida_search.h"

#include <algorithm>
#include <limits>

#include "levels/reachability.h"

namespace levels {

namespace {

constexpr int kNotFound = std::numeric_limits<int>::max();
// Bounds count hundredths of a slide, so the estimate can be weighted. The weight is held to at
// most three: heavier ones deepen in such small steps that the search takes longer again, and
// this keeps every bound far inside an int.
constexpr int kSlide = 100;
constexpr int kMostEstimatePercent = 3 * kSlide;
// Boards with at most this many layouts can be searched through completely, which is how an
// unsolvable one is told apart from one that is merely hard.
constexpr double kExhaustiveLayouts = 400000.0;
constexpr int kSides = static_cast<int>(kAllDirections.size());
// A reading of the other roads' bound costs about as much as this many nodes (about 0.1 us a
// node): where it walks every cell and side, 2.4 us on a 5x5 board; where it reads a few listed
// roads, 0.9 us (the last levels in hint_bench).
constexpr std::uint64_t kWalkedRoadsWork = 24;
constexpr std::uint64_t kListedRoadsWork = 10;

bool allBlocksDistinct(const SlideModel& model) {
  for (int kind = 1; kind < model.kinds(); ++kind) {
    if (model.countOf(kind) > 1) return false;
  }
  return true;
}

}  // namespace

IdaSearch::IdaSearch(const SolutionRule& rule, const BoardState& start, const SolveOptions& options,
                     std::shared_ptr<const PatternDatabases> patterns, std::uint64_t nodeLimit)
    : model_(rule, start),
      options_(options),
      patterns_(std::move(patterns)),
      nodeLimit_(nodeLimit),
      restricted_(options.firstMoveBlocks.has_value()),
      kinds_(model_.startKinds()),
      key_(model_.keyOf(kinds_)),
      estimate_(model_, patterns_.get(), kinds_),
      table_(options.tableEntries),
      useTable_(!patterns_ || !allBlocksDistinct(model_)),
      estimatePercent_(std::clamp(options.estimatePercent, kSlide, kMostEstimatePercent)) {
  if (options_.anyRoad) {
    otherRoads_.emplace(*options_.anyRoad);
    otherRoadsWork_ = otherRoads_->listedRoads() == 0 ? kWalkedRoadsWork : kListedRoadsWork;
  }
  for (int c = 0; c < model_.cellCount(); ++c) {
    block_[c] = start.blockAt(c);
    if (kinds_[c] == 0) blanks_.push_back(c);
  }
}

bool IdaSearch::advance(std::uint64_t budget) {
  if (done_) return true;
  if (!begun_ && begin()) return true;
  const std::uint64_t stopAt = work_ + std::min(budget, std::numeric_limits<std::uint64_t>::max() - work_);
  for (;;) {
    if (stack_.empty() && work_ >= stopAt) return false;
    if (stack_.empty() && startPass()) return true;
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.childOut) takeBack(top);
      if (!slideOnward(top)) {
        stack_.pop_back();
        continue;
      }
      switch (enter(top.from, top.to)) {
        case Entered::goal: return finish(SolveStatus::solved);
        case Entered::aborted: return outOfMoves();
        case Entered::pruned:
        case Entered::expanded: break;
      }
      // Stopping here leaves the slide just made out, to be taken back when the search goes on.
      if (work_ >= stopAt) return false;
    }
    if (endPass()) return true;
  }
}

bool IdaSearch::begin() {
  begun_ = true;
  if (solvedHere()) return finish(SolveStatus::solved);
  if (blanks_.empty()) return finish(SolveStatus::unsolvable);
  // With other roads for goals, a search through every layout of the rule tells nothing.
  layouts_ = kExhaustiveLayouts + 1.0;
  if (!otherRoads_) {
    if (estimate_.hopeless()) return finish(SolveStatus::unsolvable);
    layouts_ = model_.layoutCount(kExhaustiveLayouts + 1.0);
  }
  bound_ = rootCost();
  return false;
}

// A new pass of the deepening from the start layout; true when the search ends here.
bool IdaSearch::startPass() {
  if (bound_ > options_.maxMoves * kSlide) return outOfMoves();
  table_.clear();
  nextBound_ = kNotFound;
  switch (enter(-1, -1)) {
    case Entered::goal: return finish(SolveStatus::solved);
    case Entered::aborted: return outOfMoves();
    case Entered::pruned: return endPass();
    case Entered::expanded: return false;
  }
  return false;
}

bool IdaSearch::endPass() {
  if (nextBound_ == kNotFound) return finish(SolveStatus::unsolvable);
  // The deepening keeps going on a board that cannot be solved; once it has spent about
  // twice what a full visit of a small board costs, make that visit.
  if (!reachabilityKnown_ && layouts_ <= kExhaustiveLayouts && static_cast<double>(nodes_) > 2.0 * layouts_) {
    reachabilityKnown_ = true;
    if (!solvableAtAll()) return finish(SolveStatus::unsolvable);
  }
  bound_ = nextBound_;
  return false;
}

// The node limit or the move limit ended the deepening without an answer.
bool IdaSearch::outOfMoves() {
  if (!reachabilityKnown_ && layouts_ <= kExhaustiveLayouts && !solvableAtAll()) {
    return finish(SolveStatus::unsolvable);
  }
  return finish(SolveStatus::limitReached);
}

bool IdaSearch::finish(SolveStatus status) {
  status_ = status;
  done_ = true;
  stack_.clear();
  return true;
}

SolveResult IdaSearch::result() const {
  SolveResult result;
  result.status = status_;
  result.nodes = nodes_;
  if (status_ == SolveStatus::solved) result.moves = path_;
  return result;
}

bool IdaSearch::solvableAtAll() const {
  return solvedLayoutReachable(model_, static_cast<std::size_t>(kExhaustiveLayouts)).value_or(true);
}

bool IdaSearch::mayMoveFirst(int block) const {
  const auto& allowed = *options_.firstMoveBlocks;
  return std::find(allowed.begin(), allowed.end(), block) != allowed.end();
}

// lastFrom/lastTo: the previous slide, which is not undone at once, except when the first
// slide was forced on us by the restriction and undoing it is the way on.
IdaSearch::Entered IdaSearch::enter(int lastFrom, int lastTo) {
  const int moves = static_cast<int>(stack_.size());
  const int f = cost(moves);
  if (f > bound_) {
    // The least of the two estimates bounds the way to either goal; the other roads' one is
    // costly, so it is worked out only where the level road's would cut the search off.
    int other = kNotFound;
    if (otherRoads_) {
      other = otherCost(moves, bound_);
      work_ += otherRoadsWork_;
    }
    if (other > bound_) {
      nextBound_ = std::min({nextBound_, f, other});
      return Entered::pruned;
    }
  }
  if (solvedHere()) return Entered::goal;
  ++work_;
  if (++nodes_ > nodeLimit_) return Entered::aborted;
  // A restricted root is not fully searched, so it must not stand in for its later visits.
  const bool restrictedRoot = restricted_ && moves == 0;
  if (useTable_ && !restrictedRoot && table_.seenWithin(key_, moves)) return Entered::pruned;
  stack_.push_back(Frame{lastFrom, lastTo, restrictedRoot, restricted_ && moves == 1});
  return Entered::expanded;
}

bool IdaSearch::slideOnward(Frame& frame) {
  const int children = static_cast<int>(blanks_.size()) * kSides;
  while (frame.nextChild < children) {
    const auto slot = static_cast<std::size_t>(frame.nextChild / kSides);
    const Direction side = kAllDirections[static_cast<std::size_t>(frame.nextChild % kSides)];
    ++frame.nextChild;
    const int to = blanks_[slot];
    const int from = model_.neighbour(to, side);
    if (from < 0 || kinds_[from] == 0) continue;
    if (!frame.mayUndo && from == frame.lastTo && to == frame.lastFrom) continue;
    const int block = block_[from];
    if (frame.restrictedRoot && !mayMoveFirst(block)) continue;
    const int kind = kinds_[from];
    slide(from, to, slot, kind, block);
    path_.push_back(Move{block, opposite(side)});
    frame.childOut = true;
    frame.from = from;
    frame.to = to;
    frame.kind = kind;
    frame.block = block;
    frame.slot = slot;
    return true;
  }
  return false;
}

void IdaSearch::takeBack(Frame& frame) {
  path_.pop_back();
  slide(frame.to, frame.from, frame.slot, frame.kind, frame.block);
  frame.childOut = false;
}

int IdaSearch::cost(int moves) const { return moves * kSlide + estimate_.value() * estimatePercent_; }

int IdaSearch::otherCost(int moves, int bound) const {
  const int slidesLeft = (bound - moves * kSlide) / estimatePercent_;
  return moves * kSlide + otherRoads_->value(block_, slidesLeft) * estimatePercent_;
}

int IdaSearch::rootCost() const {
  const int own = estimate_.hopeless() ? kNotFound : cost(0);
  return otherRoads_ ? std::min(own, otherCost(0, options_.maxMoves * kSlide)) : own;
}

bool IdaSearch::solvedHere() const {
  return estimate_.value() == 0 || (options_.anyRoad && options_.anyRoad->trace(block_).has_value());
}

void IdaSearch::slide(int from, int to, std::size_t slot, int kind, int block) {
  kinds_[to] = kind;
  block_[to] = block;
  kinds_[from] = 0;
  block_[from] = BoardState::kEmpty;
  if (useTable_) {
    SlideModel::setKey(key_, to, kind);
    SlideModel::setKey(key_, from, 0);
  }
  blanks_[slot] = from;
  estimate_.slide(from, to, kind);
}

}  // namespace levels
