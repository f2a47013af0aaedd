// Loading the game scene: every shipped level built into its level object.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/levels/level_catalogue.h"
#include "content/scenes/game_scene.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(RB_SOURCE_DIR) / "levels";

// The level files are read once per run; later loads of the scene only build objects.
void BM_ReadShippedLevels(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine e;
        benchmark::DoNotOptimize(content::LevelCatalogue::Levels(kLevels / ".", e.log()).size());
        benchmark::DoNotOptimize(content::LevelCatalogue::Levels(kLevels, e.log()).size());
    }
}
BENCHMARK(BM_ReadShippedLevels)->Unit(benchmark::kMillisecond);

void BM_LoadGameScene(benchmark::State& state) {
    engine::Engine e;
    e.scenes().Add("GameScene 1", [](engine::Engine& en) { content::BuildGameScene(en, {.levelsDirectory = kLevels}); });
    e.scenes().LoadNow(0);
    std::size_t objects = 0;
    for (auto _ : state) {
        e.scenes().LoadNow(0);
        objects = e.roots().size();
    }
    state.counters["roots"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond);

}  // namespace
