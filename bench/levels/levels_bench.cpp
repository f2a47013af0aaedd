/*
 * Times the level library alone, without an engine or a scene: solving, reading with validation,
 * and generating. The two solving benchmarks read their levels before the timed loop, so only the
 * search and the building of its rule and board are measured. The validation benchmark reads
 * inside the loop, because reading is part of what it measures.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "levels/level_generator.h"
#include "levels/level_reader.h"
#include "levels/level_validator.h"
#include "levels/solver.h"

namespace {

// Builds the paths 001.json to 100.json without checking that they exist.
std::vector<std::filesystem::path> shippedFiles() {
  std::vector<std::filesystem::path> files;
  for (int n = 1; n <= 100; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.json", n);
    files.push_back(std::filesystem::path(RB_SOURCE_DIR) / "levels" / name);
  }
  return files;
}

// Files that fail to read are left out, so a caller sees a failure only as a smaller count.
std::vector<levels::LevelDescription> shippedLevels() {
  std::vector<levels::LevelDescription> out;
  for (const auto& file : shippedFiles()) {
    auto read = levels::readLevelFile(file);
    if (read) out.push_back(std::move(read).value());
  }
  return out;
}

// Optimal solutions of all shipped levels from their scattered boards.
void SolveAllShippedLevels(benchmark::State& state) {
  const auto levelsToSolve = shippedLevels();
  // This does not leave the function; it makes the timed loop below end before its first pass.
  if (levelsToSolve.size() != 100) state.SkipWithError("the shipped levels did not all read");
  std::uint64_t nodes = 0;
  std::size_t moves = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counters show one pass over the levels and not a sum that grows
    // with the iterations.
    nodes = 0;
    moves = 0;
    for (const auto& level : levelsToSolve) {
      const auto& board = level.puzzleTiles;
      const auto result = levels::solve(levels::SolutionRule::fromDescription(board), levels::BoardState::scattered(board));
      nodes += result.nodes;
      moves += result.moves.size();
      benchmark::DoNotOptimize(result);
    }
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(SolveAllShippedLevels)->Unit(benchmark::kMillisecond);

// The hardest shipped level on its own.
void SolveHardestShippedLevel(benchmark::State& state) {
  const auto all = shippedLevels();
  if (all.empty()) state.SkipWithError("no shipped levels");
  // The last level read stands for the hardest. The function runs on after the skip above, so an
  // empty list needs a default board here; back() on it would be undefined. The reference keeps
  // the temporary alive.
  const auto& board = all.empty() ? levels::PuzzleTilesDescription{} : all.back().puzzleTiles;
  for (auto _ : state) {
    benchmark::DoNotOptimize(levels::solve(levels::SolutionRule::fromDescription(board), levels::BoardState::scattered(board)));
  }
}
BENCHMARK(SolveHardestShippedLevel)->Unit(benchmark::kMillisecond);

// What the game does at start-up (read and check, no search) and what the level tool's
// validate does (read and check everything, optimum included).
void ReadAndValidateAllShippedLevels(benchmark::State& state) {
  const auto files = shippedFiles();
  // Argument 0 checks without a search, 1 also solves.
  const levels::ValidationOptions options{.solve = state.range(0) != 0, .solver = {}};
  for (auto _ : state) {
    int good = 0;
    for (const auto& file : files) {
      const auto read = levels::readLevelFile(file);
      // The conditional binds loosest, so this adds 1 only when the file was read and is valid.
      // The test of read comes first because value() needs a successful read.
      good += read && levels::validateLevel(read.value(), file.string(), options).ok() ? 1 : 0;
    }
    if (good != 100) state.SkipWithError("a shipped level failed validation");
  }
}
BENCHMARK(ReadAndValidateAllShippedLevels)->Arg(0)->Arg(1)->ArgName("solve")->Unit(benchmark::kMillisecond);

// The arguments are size and moves, so {3, 8} asks for size 3 and 8 moves.
void GenerateLevel(benchmark::State& state) {
  levels::GeneratorOptions options;
  options.size = static_cast<int>(state.range(0));
  options.moves = static_cast<int>(state.range(1));
  for (auto _ : state) {
    // A new seed each pass spreads the time over different levels. The options start afresh on
    // each call, so the sequence of seeds repeats.
    options.seed += 1;
    const auto level = levels::generateLevel(options);
    if (!level) state.SkipWithError("generation failed");
    benchmark::DoNotOptimize(level);
  }
}
BENCHMARK(GenerateLevel)->Args({3, 8})->Args({4, 15})->Args({5, 25})->Unit(benchmark::kMillisecond);

}  // namespace
