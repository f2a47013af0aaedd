// The hint's search from a level's scattered start (no plan kept yet), for the hardest levels of
// the set by optimum: the cost of the first hint a player asks for there.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/hint_planner.h"
#include "content/levels/level_catalogue.h"
#include "game_scene_play.h"
#include "platform/core/engine.h"

namespace {

// The levels with the longest shortest ways, longest first.
std::vector<int> HardestLevels(int count) {
    engine::Engine e;
    std::vector<std::pair<int, int>> byOptimum;
    const auto& set = content::LevelCatalogue::Levels(bench::kShippedLevels, e.log());
    for (std::size_t i = 0; i < set.size(); ++i)
        byOptimum.push_back({set[i]->level.meta.optimalMoves, static_cast<int>(i) + 1});
    std::sort(byOptimum.rbegin(), byOptimum.rend());
    std::vector<int> levels;
    for (int i = 0; i < count && i < static_cast<int>(byOptimum.size()); ++i) levels.push_back(byOptimum[static_cast<std::size_t>(i)].second);
    return levels;
}

// range(1): 1 with the game's table cache (a player's later visits: the tables are read, not
// built), 0 without.
void BM_FirstHint(benchmark::State& state) {
    const int level = HardestLevels(4)[static_cast<std::size_t>(state.range(0))];
    const auto cache = std::filesystem::temp_directory_path() / ("rb-bench-hint-" + std::to_string(::getpid()));
    app::PlanKeeper::KeepTablesIn(state.range(1) ? std::optional<std::filesystem::path>(cache) : std::nullopt);
    if (state.range(1)) app::HintPlanner()();  // the first visit builds and keeps them
    engine::Engine e;
    engine::HeadlessDevice device(e);
    if (!bench::OpenLevel(device, level)) {
        state.SkipWithError("the level never took swipes");
        return;
    }
    for (auto _ : state) {
        // A new planner each time: no plan to follow, the whole search counts.
        app::HintPlanner planner;
        benchmark::DoNotOptimize(planner());
    }
    state.SetLabel("level " + std::to_string(level) + (state.range(1) ? ", tables kept" : ", tables built"));
    app::PlanKeeper::KeepTablesIn(std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(cache, ignored);
}
BENCHMARK(BM_FirstHint)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
