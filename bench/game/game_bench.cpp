// The real game scene on the headless device: every shipped level built and one open, a frame
// while nothing moves, while a block slides and while the car drives; and the start-up of the
// game broken into its steps. The goals are printed beside the figures.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "app/autoplay_bot.h"
#include "content/art/sprites.h"
#include "content/levels/level_catalogue.h"
#include "content/scenes/scene_list.h"
#include "game_scene_play.h"
#include "levels/direction.h"
#include "platform/render/texture_library.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/prefs_service.h"
#include "platform/store/user_prefs.h"
#include "puzzle/puzzle_tiles.h"
#include "ui/ui_handler_base.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A level of many slides, so a slide and its way back never solve it.
constexpr int kManySlidesLevel = 40;

// The start of the game in the order the app runs it, without a window, up to the game scene
// built and drawn once (as the menu's start button opens it). Only the first start in a
// process is cold, so this runs once: run the program again for another sample.
void BM_BootSteps(benchmark::State& state) {
    auto dataDir = std::filesystem::temp_directory_path() / ("rb-bench-boot-" + std::to_string(::getpid()));
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine::Engine e;
        engine::HeadlessDevice device(e);
        e.System<engine::PrefsService>().Install(
            engine::OpenUserPrefs(dataDir.string(), engine::ProcessEnvironment, e.log()));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(content::LevelCatalogue::Levels(bench::kShippedLevels, e.log()).size());
        auto t2 = Clock::now();
        content::art::RegisterSprites(e.System<engine::TextureLibrary>());
        auto t3 = Clock::now();
        content::RegisterScenes(e.scenes(), {.levelsDirectory = bench::kShippedLevels, .testingLevel = 0});
        e.scenes().LoadNow(0);
        auto t4 = Clock::now();
        device.RunFrames(1);
        auto t5 = Clock::now();
        e.scenes().LoadNow(e.scenes().IndexOf(BaseGame::UIHandlerBase::GameSceneName));
        device.RunFrames(1);
        auto t6 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t6 - t0).count());
        state.counters["1_prefs_ms"] = Milliseconds(t1 - t0);
        state.counters["2_levels_ms"] = Milliseconds(t2 - t1);
        state.counters["3_sprites_ms"] = Milliseconds(t3 - t2);
        state.counters["4_scene_ms"] = Milliseconds(t4 - t3);
        state.counters["5_first_frame_ms"] = Milliseconds(t5 - t4);
        state.counters["6_game_scene_ms"] = Milliseconds(t6 - t5);
        state.counters["boot_ms"] = Milliseconds(t6 - t0);
        state.counters["goal_boot_ms"] = 50;
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_BootSteps)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_GameSceneIdle(benchmark::State& state) {
    engine::Engine e;
    engine::HeadlessDevice device(e);
    if (!bench::OpenLevel(device, kManySlidesLevel)) return state.SkipWithError("the level never opened");
    for (auto _ : state) device.RunFrames(1);
    state.counters["levels"] = static_cast<double>(content::LevelCatalogue::Levels(bench::kShippedLevels, e.log()).size());
}
BENCHMARK(BM_GameSceneIdle)->Unit(benchmark::kMicrosecond);

// One iteration is a slide and the slide back, each one swipe and the frames it takes.
void BM_GameSceneSliding(benchmark::State& state) {
    engine::Engine e;
    engine::HeadlessDevice device(e);
    if (!bench::OpenLevel(device, kManySlidesLevel)) return state.SkipWithError("the level never opened");
    auto move = bench::NextSlide();
    if (!move) return state.SkipWithError("no slide to make");
    levels::Move back{move->block, levels::opposite(move->direction)};
    auto frames = e.time().frameCount();
    for (auto _ : state) {
        if (!bench::Slide(device, *move) || !bench::Slide(device, back)) return state.SkipWithError("a slide never ended");
    }
    state.counters["frames_per_iteration"] =
        static_cast<double>(e.time().frameCount() - frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameSceneSliding)->Unit(benchmark::kMicrosecond);

// Frames of the completion drive; the level is opened and solved again outside the timing.
void BM_GameSceneDriving(benchmark::State& state) {
    engine::Engine e;
    engine::HeadlessDevice device(e);
    for (auto _ : state) {
        state.PauseTiming();
        bool ready = bench::OpenLevel(device, 1);
        auto move = ready ? bench::NextSlide() : std::nullopt;
        if (!move || !bench::Slide(device, *move) || !bench::Driving(e)) {
            state.ResumeTiming();
            return state.SkipWithError("level 1 did not start its drive");
        }
        state.ResumeTiming();
        for (int i = 0; i < 60; ++i) device.RunFrames(1);
    }
    state.counters["frames_per_iteration"] = 60;
}
BENCHMARK(BM_GameSceneDriving)->Unit(benchmark::kMillisecond);

// The autoplay bot playing through the real input path, as `--headless --autoplay 100` does:
// game seconds played per wall second.
void BM_HeadlessPlay(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine e;
        engine::HeadlessDevice device(e);
        e.System<engine::PrefsService>().Install(std::make_unique<engine::MemoryPrefs>());
        content::RegisterScenes(e.scenes(), {.levelsDirectory = bench::kShippedLevels, .testingLevel = 0});
        e.scenes().LoadNow(0);
        std::ostringstream lines;
        auto start = Clock::now();
        app::BotResult result = app::AutoplayBot(device, lines).Play(100);
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
        state.counters["levels_solved"] = result.levelsSolved;
        state.counters["game_s_per_wall_s"] = e.time().unscaledTime() / wall;
        state.counters["goal_game_s_per_wall_s"] = 500;
    }
}
BENCHMARK(BM_HeadlessPlay)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
