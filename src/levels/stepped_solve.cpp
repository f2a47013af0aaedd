/*
 * Solves a board in resumable slices. A plain search runs first; if it hits its limit and tables
 * are allowed, pattern tables are read or built and a second search uses them. The steps share the
 * caller's budget by reference and deduct the work they did, so one call can cross several phases.
 * Tables supplied in the options lead straight to the second search.
 */
#include "levels/stepped_solve.h"

#include <algorithm>

#include "levels/layout_parity.h"
#include "levels/slide_model.h"

namespace levels {

namespace {

// Stops at zero because the budget is unsigned: a cost of 12 against 10 left gives 0 instead of
// wrapping to a huge number.
void spend(std::uint64_t& budget, std::uint64_t cost) { budget -= std::min(budget, cost); }

}  // namespace

SteppedSolve::SteppedSolve(const SolutionRule& rule, const BoardState& start, const SolveOptions& options)
    : rule_(rule), start_(start), options_(options) {
  if (!fitsSlideModel(rule, start)) {
    finish(SolveResult{SolveStatus::invalidBoard, {}, 0, false});
  } else if (!options.anyRoad && parityAllowsSolution(rule, start) == false) {
    // Parity speaks only for the rule's own layouts, so it settles nothing once any whole road
    // also wins.
    finish(SolveResult{SolveStatus::unsolvable, {}, 0, true});
  } else if (options.patterns) {
    searchWith(options.patterns, options.nodeLimit);
  } else {
    // With 2,000,000 nodes before tables and a limit of 20,000,000, the plain search stops at the
    // former; if the limit is not larger, it gets the whole limit and tables are never built.
    mayBuild_ = options.patternsAfterNodes > 0 && options.patternsAfterNodes < options.nodeLimit;
    search_ = std::make_unique<IdaSearch>(rule_, start_, options_, nullptr,
                                          mayBuild_ ? options.patternsAfterNodes : options.nodeLimit);
  }
}

bool SteppedSolve::advance(std::uint64_t budget) {
  while (!done() && budget > 0) {
    const bool stepped = phase_ == Phase::tables ? tablesStep(budget) : searchStep(budget);
    if (!stepped) return false;
  }
  return done();
}

// True when the search has its answer.
bool SteppedSolve::searchStep(std::uint64_t& budget) {
  const std::uint64_t before = search_->work();
  const bool answered = search_->advance(budget);
  spend(budget, search_->work() - before);
  if (!answered) return false;
  SolveResult found = search_->result();
  if (phase_ == Phase::strongSearch) {
    // Reports the effort of both searches: 2,000,000 plain and 500,000 strong nodes give
    // 2,500,000.
    found.nodes += plain_.nodes;
    found.patterns = patterns_;
    found.patternCacheNote = plain_.patternCacheNote;
    finish(std::move(found));
  } else if (found.status != SolveStatus::limitReached || !mayBuild_) {
    finish(std::move(found));
  } else {
    // Kept for its node count, and as the final answer should the tables cover no block.
    plain_ = std::move(found);
    startTables(budget);
  }
  return true;
}

void SteppedSolve::startTables(std::uint64_t& budget) {
  // The plain search stays alive through this phase, since building, reading and writing the
  // tables all use its model.
  phase_ = Phase::tables;
  if (options_.patternCache) {
    kept_ = PatternTableCache(*options_.patternCache)
                .read(search_->model(), options_.patternEntries, options_.patternsFollowEmptyCell);
    // Reading the file is a few milliseconds: the call's whole share.
    budget = 0;
    if (kept_.tables) return useTables(kept_.tables);
  }
  build_ = std::make_unique<PatternTableBuild>(search_->model(), options_.patternEntries,
                                               options_.patternsFollowEmptyCell);
}

// True when the tables are built (and kept where asked).
bool SteppedSolve::tablesStep(std::uint64_t& budget) {
  // A placement of the build costs about what a node of the search does (hint_bench).
  const std::uint64_t before = build_->placements();
  const bool built = build_->advance(budget);
  spend(budget, build_->placements() - before);
  if (!built) return false;
  auto tables = std::make_shared<const PatternDatabases>(build_->take());
  build_.reset();
  if (options_.patternCache) {
    plain_.patternCacheNote = PatternTableCache(*options_.patternCache)
                                  .write(search_->model(), options_.patternEntries, options_.patternsFollowEmptyCell,
                                         kept_, *tables);
    budget = 0;
  }
  useTables(std::move(tables));
  return true;
}

// Tables that cover no block add nothing to the plain search's answer.
void SteppedSolve::useTables(std::shared_ptr<const PatternDatabases> tables) {
  if (tables->groups().empty()) return finish(std::move(plain_));
  // The node limit spans both searches: 20,000,000 less 2,000,000 already spent leaves 18,000,000.
  searchWith(std::move(tables), options_.nodeLimit - plain_.nodes);
}

void SteppedSolve::searchWith(std::shared_ptr<const PatternDatabases> patterns, std::uint64_t nodeLimit) {
  phase_ = Phase::strongSearch;
  // Copied before the move below, so the result can hand the tables back for later searches.
  patterns_ = patterns;
  search_ = std::make_unique<IdaSearch>(rule_, start_, options_, std::move(patterns), nodeLimit);
}

void SteppedSolve::finish(SolveResult result) {
  phase_ = Phase::done;
  result_ = std::move(result);
  search_.reset();
  build_.reset();
}

}  // namespace levels
