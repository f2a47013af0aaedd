#pragma once

#include <cstdint>
#include <memory>

#include "levels/board_state.h"
#include "levels/ida_search.h"
#include "levels/pattern_table_build.h"
#include "levels/pattern_table_cache.h"
#include "levels/solution_rule.h"
#include "levels/solver.h"

namespace levels {

// solve() in steps: the plain search, the pattern tables (read from the cache or built) and the
// search with them, each able to stop after a budget of work and go on at the next call. The
// game's hint thinks this way over frames, so no frame holds more than a share of the search.
// Given budgets of any size it ends with the answer solve() gives for the same options.
class SteppedSolve {
 public:
  // Work is counted in search nodes; a placement of the table build counts as one too, a
  // reading of the other roads' bound as several (IdaSearch), and a cache file read or written
  // ends the call.
  SteppedSolve(const SolutionRule& rule, const BoardState& start, const SolveOptions& options);

  // Works until the answer is known, `budget` nodes' worth of work is done or a cache file has
  // been read or written; true once the answer is known.
  bool advance(std::uint64_t budget);
  bool done() const { return phase_ == Phase::done; }
  // The answer, once done.
  SolveResult take() { return std::move(result_); }

 private:
  enum class Phase { plainSearch, tables, strongSearch, done };

  bool searchStep(std::uint64_t& budget);
  bool tablesStep(std::uint64_t& budget);
  void startTables(std::uint64_t& budget);
  void useTables(std::shared_ptr<const PatternDatabases> tables);
  void searchWith(std::shared_ptr<const PatternDatabases> patterns, std::uint64_t nodeLimit);
  void finish(SolveResult result);

  SolutionRule rule_;
  BoardState start_;
  SolveOptions options_;
  Phase phase_ = Phase::plainSearch;
  bool mayBuild_ = false;
  std::unique_ptr<IdaSearch> search_;
  std::unique_ptr<PatternTableBuild> build_;
  PatternTableCache::Kept kept_;
  std::shared_ptr<const PatternDatabases> patterns_;
  // The plain search's answer, while the tables and the search with them are on their way.
  SolveResult plain_;
  SolveResult result_;
};

}  // namespace levels
