// The hint's search from a level's scattered start (no plan kept yet), for the hardest levels of
// the set by optimum: the cost of the first hint a player asks for there, as one search and as
// the game spreads it over frames (how many, and what the costliest one takes).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/board_reading.h"
#include "app/hint_planner.h"
#include "app/plan_keeper.h"
#include "content/levels/level_catalogue.h"
#include "game_scene_play.h"
#include "platform/core/engine.h"
#include "puzzle/puzzle_tiles.h"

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

// The shared part of both measures: the level open, the cache set up (range(1): 1 with the game's
// table cache, a player's later visits: the tables are read, not built; 0 without).
class HintBench {
public:
    explicit HintBench(benchmark::State& state)
        : level_(HardestLevels(4)[static_cast<std::size_t>(state.range(0))]),
          cached_(state.range(1) != 0),
          cache_(std::filesystem::temp_directory_path() / ("rb-bench-hint-" + std::to_string(::getpid()))) {
        app::PlanKeeper::KeepTablesIn(cached_ ? std::optional<std::filesystem::path>(cache_) : std::nullopt);
        open_ = bench::OpenLevel(device_, level_);
        if (!open_) state.SkipWithError("the level never took swipes");
        if (open_ && cached_) app::PlanKeeper(100).NextMove(*app::ReadBoard(*PuzzleTiles::Instance));  // builds and keeps them
        state.SetLabel("level " + std::to_string(level_) + (cached_ ? ", tables kept" : ", tables built"));
    }
    ~HintBench() {
        app::PlanKeeper::KeepTablesIn(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(cache_, ignored);
    }
    bool open() const { return open_; }

private:
    int level_;
    bool cached_;
    std::filesystem::path cache_;
    engine::Engine engine_;
    engine::HeadlessDevice device_{engine_};
    bool open_ = false;
};

// The whole search in one call, as the hint made it before it was spread over frames.
void BM_FirstHint(benchmark::State& state) {
    HintBench bench(state);
    if (!bench.open()) return;
    const auto reading = *app::ReadBoard(*PuzzleTiles::Instance);
    for (auto _ : state) {
        // A new keeper each time: no plan to follow, the whole search counts.
        app::PlanKeeper keeper(100);
        benchmark::DoNotOptimize(keeper.NextMove(reading));
    }
}
BENCHMARK(BM_FirstHint)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);

// The hint as the bulb asks for it: a frame's share of the search a call until the answer.
// Counters: the frames it takes and the costliest frame's milliseconds.
void BM_FirstHintOverFrames(benchmark::State& state) {
    HintBench bench(state);
    if (!bench.open()) return;
    double frames = 0;
    double costliest = 0;
    for (auto _ : state) {
        app::HintPlanner planner;
        frames = 0;
        for (bool thinking = true; thinking; ++frames) {
            const auto start = std::chrono::steady_clock::now();
            thinking = planner().thinking;
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            costliest = std::max(costliest, took.count());
        }
    }
    state.counters["frames"] = frames;
    state.counters["max_frame_ms"] = costliest;
}
BENCHMARK(BM_FirstHintOverFrames)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
