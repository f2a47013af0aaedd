#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "levels/layout_parity.h"
#include "levels/pattern_table_cache.h"
#include "levels/rng.h"
#include "levels/slide_model.h"
#include "levels/solver.h"

namespace {

// The fifteen-puzzle: 4x4, tile t belongs on cell t, the empty cell on cell 0.
levels::SolutionRule fifteenRule() {
  std::vector<std::vector<int>> allowed(16);
  for (int cell = 1; cell < 16; ++cell) allowed[static_cast<std::size_t>(cell)] = {cell};
  return levels::SolutionRule(4, allowed);
}

levels::BoardState fifteenLayout(const std::vector<int>& rows) {
  std::vector<int> blockAt;
  for (int tile : rows) blockAt.push_back(tile == 0 ? levels::BoardState::kEmpty : tile);
  return levels::BoardState(4, blockAt);
}

// Row by row, 0 the empty cell. The layouts that need 80 moves are out of these tables' reach
// (one ran 25 minutes without an answer), so they are not here.
const std::vector<std::vector<int>> kInstances = {
    {13, 5, 4, 10, 9, 12, 8, 14, 2, 3, 7, 1, 0, 15, 11, 6},   // 55 moves
    {14, 13, 15, 7, 11, 12, 9, 5, 6, 0, 2, 1, 4, 8, 10, 3},   // 57 moves
    {14, 7, 8, 2, 13, 11, 10, 4, 9, 12, 5, 0, 3, 6, 1, 15},   // 59 moves
    // The two hardest of twelve layouts drawn uniformly with levels::Rng(2026) (a shuffle of the
    // sixteen cells, the first two tiles swapped where the parity forbids a solution).
    {7, 3, 9, 14, 15, 12, 11, 13, 6, 5, 8, 10, 1, 0, 2, 4},   // 62 moves
    {15, 14, 5, 11, 4, 3, 6, 13, 12, 10, 7, 0, 8, 1, 9, 2},   // 57 moves, the most nodes
};

// A hundred layouts drawn uniformly with levels::Rng(1000): a shuffle of the sixteen cells, the
// two last tiles swapped where the parity forbids a solution. Such layouts need 53 moves on
// average, about as many as the classic test set of a hundred.
std::vector<levels::BoardState> hundredLayouts() {
  const auto rule = fifteenRule();
  levels::Rng rng(1000);
  std::vector<levels::BoardState> layouts;
  while (layouts.size() < 100) {
    std::vector<int> cells(16);
    for (int i = 0; i < 16; ++i) cells[static_cast<std::size_t>(i)] = i;
    rng.shuffle(cells);
    levels::BoardState layout = fifteenLayout(cells);
    if (levels::parityAllowsSolution(rule, layout) == false) {
      auto a = std::find(cells.begin(), cells.end(), 14);
      auto b = std::find(cells.begin(), cells.end(), 15);
      std::iter_swap(a, b);
      layout = fifteenLayout(cells);
    }
    layouts.push_back(layout);
  }
  return layouts;
}

// The hundred, one after another, and the tables once: read from the user's cache directory, or
// built and written there on the first run (tables_s says which it cost). The slowest layout
// is a counter.
void SolveHundredFifteenPuzzles(benchmark::State& state) {
  const auto rule = fifteenRule();
  const auto layouts = hundredLayouts();
  levels::SolveOptions options;
  options.nodeLimit = 20'000'000'000;
  double slowest = 0.0;
  double nodes = 0.0;
  double moves = 0.0;
  double tables = 0.0;
  for (auto _ : state) {
    const auto loadBegin = std::chrono::steady_clock::now();
    const levels::SlideModel model(rule, layouts.front());
    if (const auto dir = levels::PatternTableCache::userDirectory()) {
      auto kept = levels::PatternTableCache(*dir).load(model, levels::PatternDatabases::kDefaultMaxEntries);
      state.counters["tables_read"] = kept.read ? 1 : 0;
      options.patterns = std::move(kept.tables);
    } else {
      options.patterns = std::make_shared<const levels::PatternDatabases>(model);
    }
    tables = std::chrono::duration<double>(std::chrono::steady_clock::now() - loadBegin).count();
    for (const auto& layout : layouts) {
      const auto begin = std::chrono::steady_clock::now();
      const auto result = levels::solve(rule, layout, options);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
      if (result.status != levels::SolveStatus::solved) state.SkipWithError("not solved");
      slowest = std::max(slowest, took.count());
      nodes += static_cast<double>(result.nodes);
      moves += static_cast<double>(result.moves.size());
    }
  }
  state.counters["slowest_s"] = slowest;
  state.counters["tables_s"] = tables;
  state.counters["nodes"] = nodes;
  state.counters["mean_moves"] = moves / static_cast<double>(layouts.size());
}
BENCHMARK(SolveHundredFifteenPuzzles)->Unit(benchmark::kMillisecond)->Iterations(1);

// Building the pattern tables (6-6-3 tiles) for the fifteen-puzzle.
void BuildFifteenPatternTables(benchmark::State& state) {
  const auto rule = fifteenRule();
  const levels::SlideModel model(rule, fifteenLayout(kInstances[0]));
  for (auto _ : state) {
    const levels::PatternDatabases tables(model);
    benchmark::DoNotOptimize(tables.groups().size());
  }
}
BENCHMARK(BuildFifteenPatternTables)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reading the tables back from the cache file (written by the first run).
void ReadFifteenPatternTables(benchmark::State& state) {
  const auto dir = levels::PatternTableCache::userDirectory();
  if (!dir) {
    state.SkipWithError("no cache directory");
    return;
  }
  const levels::SlideModel model(fifteenRule(), fifteenLayout(kInstances[0]));
  const levels::PatternTableCache cache(*dir);
  cache.load(model, levels::PatternDatabases::kDefaultMaxEntries);
  for (auto _ : state) {
    const auto kept = cache.load(model, levels::PatternDatabases::kDefaultMaxEntries);
    if (!kept.read) state.SkipWithError("not read from the cache");
    benchmark::DoNotOptimize(kept.tables->groups().size());
  }
}
BENCHMARK(ReadFifteenPatternTables)->Unit(benchmark::kMillisecond);

// Optimal solutions with tables built once, outside the timing.
void SolveFifteenPuzzle(benchmark::State& state) {
  const auto rule = fifteenRule();
  const auto start = fifteenLayout(kInstances[static_cast<std::size_t>(state.range(0))]);
  levels::SolveOptions options;
  options.nodeLimit = 2'000'000'000;
  options.patterns = std::make_shared<const levels::PatternDatabases>(levels::SlideModel(rule, start));
  levels::SolveResult result;
  for (auto _ : state) {
    result = levels::solve(rule, start, options);
    benchmark::DoNotOptimize(result);
  }
  if (result.status != levels::SolveStatus::solved) state.SkipWithError("not solved");
  state.counters["moves"] = static_cast<double>(result.moves.size());
  state.counters["nodes"] = static_cast<double>(result.nodes);
}
BENCHMARK(SolveFifteenPuzzle)->DenseRange(0, static_cast<int>(kInstances.size()) - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
