#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "levels/slide_model.h"
#include "levels/solver.h"

namespace {

// A fifteen-puzzle layout, row by row, 0 the empty cell, and the goal it is solved for.
struct Instance {
  std::vector<int> rows;
  // The goal 0 1 2 ... 15 when false; 1 2 ... 15 0 (the empty cell last) when true.
  bool emptyLast = false;
};

// The fifteen-puzzle: 4x4, every tile on its own cell.
levels::SolutionRule fifteenRule(bool emptyLast) {
  std::vector<std::vector<int>> allowed(16);
  for (int tile = 1; tile < 16; ++tile) {
    const int home = emptyLast ? tile - 1 : tile;
    allowed[static_cast<std::size_t>(home)] = {home};
  }
  return levels::SolutionRule(4, allowed);
}

// Blocks are named by their home cell.
levels::BoardState fifteenLayout(const Instance& instance) {
  std::vector<int> blockAt;
  for (int tile : instance.rows) {
    blockAt.push_back(tile == 0 ? levels::BoardState::kEmpty : instance.emptyLast ? tile - 1 : tile);
  }
  return levels::BoardState(4, blockAt);
}

const std::vector<Instance> kInstances = {
    {{13, 5, 4, 10, 9, 12, 8, 14, 2, 3, 7, 1, 0, 15, 11, 6}},  // 55 moves
    {{14, 13, 15, 7, 11, 12, 9, 5, 6, 0, 2, 1, 4, 8, 10, 3}},  // 57 moves
    {{14, 7, 8, 2, 13, 11, 10, 4, 9, 12, 5, 0, 3, 6, 1, 15}},  // 59 moves
    // The two hardest of twelve layouts drawn uniformly with levels::Rng(2026) (a shuffle of the
    // sixteen cells, the first two tiles swapped where the parity forbids a solution).
    {{7, 3, 9, 14, 15, 12, 11, 13, 6, 5, 8, 10, 1, 0, 2, 4}},  // 62 moves
    {{15, 14, 5, 11, 4, 3, 6, 13, 12, 10, 7, 0, 8, 1, 9, 2}},  // 57 moves, the most nodes
    // Two of the layouts that need 80 moves, the most any layout needs. Against the goal
    // 0 1 2 ... 15 their parity forbids a solution; they need 80 against 1 2 ... 15 0.
    {{0, 12, 9, 13, 15, 11, 10, 14, 3, 7, 2, 5, 4, 8, 6, 1}, true},
    {{0, 12, 10, 13, 15, 11, 14, 9, 3, 7, 2, 5, 4, 8, 6, 1}, true},
};

// Building the pattern tables (6-6-3 tiles) for the fifteen-puzzle.
void BuildFifteenPatternTables(benchmark::State& state) {
  const auto rule = fifteenRule(false);
  const levels::SlideModel model(rule, fifteenLayout(kInstances[0]));
  for (auto _ : state) {
    const levels::PatternDatabases tables(model);
    benchmark::DoNotOptimize(tables.groups().size());
  }
}
BENCHMARK(BuildFifteenPatternTables)->Unit(benchmark::kMillisecond)->Iterations(1);

// Optimal solutions with tables built once, outside the timing.
void SolveFifteenPuzzle(benchmark::State& state) {
  const Instance& instance = kInstances[static_cast<std::size_t>(state.range(0))];
  const auto rule = fifteenRule(instance.emptyLast);
  const auto start = fifteenLayout(instance);
  levels::SolveOptions options;
  options.nodeLimit = 200'000'000'000;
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
BENCHMARK(SolveFifteenPuzzle)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
