#include "levels/solver.h"

#include <algorithm>
#include <limits>

#include "levels/layout_parity.h"
#include "levels/other_road_estimate.h"
#include "levels/pattern_estimate.h"
#include "levels/pattern_table_cache.h"
#include "levels/reachability.h"
#include "levels/slide_model.h"
#include "levels/transposition_table.h"

namespace levels {

std::string_view statusName(SolveStatus status) {
  switch (status) {
    case SolveStatus::solved: return "solved";
    case SolveStatus::unsolvable: return "unsolvable";
    case SolveStatus::limitReached: return "limit reached";
    case SolveStatus::invalidBoard: return "invalid board";
  }
  return "unknown";
}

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

bool allBlocksDistinct(const SlideModel& model) {
  for (int kind = 1; kind < model.kinds(); ++kind) {
    if (model.countOf(kind) > 1) return false;
  }
  return true;
}

class IdaSearch {
 public:
  IdaSearch(const SolutionRule& rule, const BoardState& start, const SolveOptions& options,
            const PatternDatabases* patterns, std::uint64_t nodeLimit)
      : model_(rule, start),
        options_(options),
        nodeLimit_(nodeLimit),
        restricted_(options.firstMoveBlocks.has_value()),
        kinds_(model_.startKinds()),
        key_(model_.keyOf(kinds_)),
        estimate_(model_, patterns, kinds_),
        table_(options.tableEntries),
        useTable_(!patterns || !allBlocksDistinct(model_)),
        estimatePercent_(std::clamp(options.estimatePercent, kSlide, kMostEstimatePercent)) {
    if (options.anyRoad) otherRoads_.emplace(*options.anyRoad);
    for (int c = 0; c < model_.cellCount(); ++c) {
      block_[c] = start.blockAt(c);
      if (kinds_[c] == 0) blanks_.push_back(c);
    }
  }

  const SlideModel& model() const { return model_; }

  SolveResult run() {
    if (solvedHere()) return finish(SolveStatus::solved);
    if (blanks_.empty()) return finish(SolveStatus::unsolvable);
    if (otherRoads_) return deepen(std::nullopt);
    if (estimate_.hopeless()) return finish(SolveStatus::unsolvable);
    return deepen(model_.layoutCount(kExhaustiveLayouts + 1.0));
  }

 private:
  // `layoutCount`: how many layouts the board has, when a search through all of them may tell
  // an unsolvable board; none when the rule's layouts are not the only goal.
  SolveResult deepen(std::optional<double> layoutCount) {
    const double layouts = layoutCount.value_or(kExhaustiveLayouts + 1.0);
    bool reachabilityKnown = false;
    for (int bound = rootCost(); bound <= options_.maxMoves * kSlide;) {
      table_.clear();
      nextBound_ = kNotFound;
      if (dfs(0, bound, -1, -1)) return finish(SolveStatus::solved);
      if (aborted_) break;
      if (nextBound_ == kNotFound) return finish(SolveStatus::unsolvable);
      // The deepening keeps going on a board that cannot be solved; once it has spent about
      // twice what a full visit of a small board costs, make that visit.
      if (!reachabilityKnown && layouts <= kExhaustiveLayouts && static_cast<double>(nodes_) > 2.0 * layouts) {
        reachabilityKnown = true;
        if (!solvableAtAll()) return finish(SolveStatus::unsolvable);
      }
      bound = nextBound_;
    }
    if (!reachabilityKnown && layouts <= kExhaustiveLayouts && !solvableAtAll()) {
      return finish(SolveStatus::unsolvable);
    }
    return finish(SolveStatus::limitReached);
  }

  SolveResult finish(SolveStatus status) {
    SolveResult result;
    result.status = status;
    result.nodes = nodes_;
    if (status == SolveStatus::solved) result.moves = path_;
    return result;
  }

  bool solvableAtAll() const {
    return solvedLayoutReachable(model_, static_cast<std::size_t>(kExhaustiveLayouts)).value_or(true);
  }

  bool mayMoveFirst(int block) const {
    const auto& allowed = *options_.firstMoveBlocks;
    return std::find(allowed.begin(), allowed.end(), block) != allowed.end();
  }

  // lastFrom/lastTo: the previous slide, which is not undone at once, except when the first
  // slide was forced on us by the restriction and undoing it is the way on.
  bool dfs(int moves, int bound, int lastFrom, int lastTo) {
    const int f = cost(moves);
    if (f > bound) {
      // The least of the two estimates bounds the way to either goal; the other roads' one is
      // costly, so it is worked out only where the level road's would cut the search off.
      const int other = otherRoads_ ? otherCost(moves, bound) : kNotFound;
      if (other > bound) {
        nextBound_ = std::min({nextBound_, f, other});
        return false;
      }
    }
    if (solvedHere()) return true;
    if (++nodes_ > nodeLimit_) {
      aborted_ = true;
      return false;
    }
    // A restricted root is not fully searched, so it must not stand in for its later visits.
    const bool restrictedRoot = restricted_ && moves == 0;
    if (useTable_ && !restrictedRoot && table_.seenWithin(key_, moves)) return false;
    const bool mayUndo = restricted_ && moves == 1;
    for (std::size_t slot = 0; slot < blanks_.size(); ++slot) {
      const int to = blanks_[slot];
      for (Direction side : kAllDirections) {
        const int from = model_.neighbour(to, side);
        if (from < 0 || kinds_[from] == 0) continue;
        if (!mayUndo && from == lastTo && to == lastFrom) continue;
        const int block = block_[from];
        if (restrictedRoot && !mayMoveFirst(block)) continue;
        const int kind = kinds_[from];
        slide(from, to, slot, kind, block);
        path_.push_back(Move{block, opposite(side)});
        if (dfs(moves + 1, bound, from, to)) return true;
        path_.pop_back();
        slide(to, from, slot, kind, block);
        if (aborted_) return false;
      }
    }
    return false;
  }

  // The bound the deepening compares, in hundredths of a slide.
  int cost(int moves) const { return moves * kSlide + estimate_.value() * estimatePercent_; }
  // Exact up to the bound; past it, a value past the bound that is still a bound.
  int otherCost(int moves, int bound) const {
    const int slidesLeft = (bound - moves * kSlide) / estimatePercent_;
    return moves * kSlide + otherRoads_->value(block_, slidesLeft) * estimatePercent_;
  }
  int rootCost() const {
    const int own = estimate_.hopeless() ? kNotFound : cost(0);
    return otherRoads_ ? std::min(own, otherCost(0, options_.maxMoves * kSlide)) : own;
  }
  bool solvedHere() const {
    return estimate_.value() == 0 || (options_.anyRoad && options_.anyRoad->trace(block_).has_value());
  }

  void slide(int from, int to, std::size_t slot, int kind, int block) {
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

  SlideModel model_;
  const SolveOptions& options_;
  std::uint64_t nodeLimit_;
  bool restricted_;
  SlideModel::Cells kinds_;
  SlideModel::Cells block_{};
  std::vector<int> blanks_;
  TranspositionTable::Key key_;
  PatternEstimate estimate_;
  TranspositionTable table_;
  // On boards of distinct blocks searched with pattern tables, few layouts recur within a
  // bound and looking each one up costs more than the visits it saves.
  bool useTable_;
  int estimatePercent_;
  std::optional<OtherRoadEstimate> otherRoads_;
  std::vector<Move> path_;
  std::uint64_t nodes_ = 0;
  int nextBound_ = kNotFound;
  bool aborted_ = false;
};

}  // namespace

SolveResult solve(const SolutionRule& rule, const BoardState& start, const SolveOptions& options) {
  if (!fitsSlideModel(rule, start)) return SolveResult{SolveStatus::invalidBoard, {}, 0, false};
  if (!options.anyRoad && parityAllowsSolution(rule, start) == false) return SolveResult{SolveStatus::unsolvable, {}, 0, true};
  if (options.patterns) {
    SolveResult result = IdaSearch(rule, start, options, options.patterns.get(), options.nodeLimit).run();
    result.patterns = options.patterns;
    return result;
  }
  const bool mayBuild = options.patternsAfterNodes > 0 && options.patternsAfterNodes < options.nodeLimit;
  IdaSearch plain(rule, start, options, nullptr, mayBuild ? options.patternsAfterNodes : options.nodeLimit);
  SolveResult result = plain.run();
  if (result.status != SolveStatus::limitReached || !mayBuild) return result;
  std::shared_ptr<const PatternDatabases> patterns;
  std::string cacheNote;
  if (options.patternCache) {
    auto kept = PatternTableCache(*options.patternCache)
                    .load(plain.model(), options.patternEntries, options.patternsFollowEmptyCell);
    patterns = std::move(kept.tables);
    cacheNote = std::move(kept.problem);
  } else {
    patterns = std::make_shared<const PatternDatabases>(plain.model(), options.patternEntries,
                                                        options.patternsFollowEmptyCell);
  }
  result.patternCacheNote = cacheNote;
  if (patterns->groups().empty()) return result;
  SolveResult strong = IdaSearch(rule, start, options, patterns.get(), options.nodeLimit - result.nodes).run();
  strong.nodes += result.nodes;
  strong.patterns = std::move(patterns);
  strong.patternCacheNote = std::move(cacheNote);
  return strong;
}

}  // namespace levels
