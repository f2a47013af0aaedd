// Drawing on the desktop device with Mesa's software OpenGL (run under xvfb-run where there
// is no screen): the frame time of a busy scene at the default window size, the cold start
// to the first drawn frame, and the process's peak memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "content/art/sprites.h"
#include "content/scenes/game_scene.h"
#include "content/sound/clips.h"
#include "device_scene.h"
#include "platform/device/desktop/desktop_device.h"
#include "platform/device/desktop/gl_api.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/prefs_service.h"

namespace {

using Clock = std::chrono::steady_clock;

// The sprites, an offscreen device at the default window size and the scene, with one frame
// drawn and finished; null (and the benchmark marked) when there is no display.
std::unique_ptr<engine::DesktopDevice> StartDevice(engine::Engine& engine, benchmark::State& state) {
    content::art::RegisterSprites(engine.System<engine::TextureLibrary>());
    engine::DesktopOptions o;
    o.offscreen = true;
    o.audio = false;
    auto device = engine::DesktopDevice::Create(engine, o);
    if (!device) {
        state.SkipWithError(device.error().c_str());
        return nullptr;
    }
    bench::BuildDeviceScene(engine);
    device.value()->RunFrame(1.0f / 60);
    engine::gl::Finish();
    return std::move(device.value());
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Only the first start in a process is cold (meshes and sprites are made once), so this runs
// once and first; run the program again for another sample.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto start = Clock::now();
        engine::Engine engine;
        auto device = StartDevice(engine, state);
        if (!device) return;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["start_ms"] = Milliseconds(Clock::now() - start);
        state.counters["peak_MB"] = bench::PeakMemoryMegabytes();
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_FrameAt540x960(benchmark::State& state) {
    engine::Engine engine;
    auto device = StartDevice(engine, state);
    if (!device) return;
    // Uploads and first glyphs out of the way.
    for (int i = 0; i < 30; ++i) device->RunFrame(1.0f / 60);
    engine::gl::Finish();
    std::vector<double> frames;
    for (auto _ : state) {
        auto start = Clock::now();
        device->RunFrame(1.0f / 60);
        // The software rasteriser works in threads; a frame is done when they are.
        engine::gl::Finish();
        frames.push_back(Milliseconds(Clock::now() - start));
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["draw_calls"] = device->renderer().lastFrame().drawCalls;
    state.counters["peak_MB"] = bench::PeakMemoryMegabytes();
}
BENCHMARK(BM_FrameAt540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The real game scene (every shipped level built, level 1 open, the HUD up) once its fade-in
// is over and nothing moves: drawn in full every frame (argument 1), as any frame where
// something moves is, or as the game runs it, skipping frames that repeat the picture (0).
void BM_GameSceneFrameAt540x960(benchmark::State& state) {
    const bool drawEveryFrame = state.range(0) == 1;
    engine::Engine engine;
    engine.System<engine::PrefsService>().Install(std::make_unique<engine::MemoryPrefs>());
    engine::DesktopOptions o;
    o.offscreen = true;
    o.audio = false;
    o.window.width = 540;
    o.window.height = 960;
    auto device = engine::DesktopDevice::Create(engine, o);
    if (!device) return state.SkipWithError(device.error().c_str());
    engine.scenes().Add("GameScene 1", [](engine::Engine& e) {
        content::BuildGameScene(e, {.levelsDirectory = std::filesystem::path(RB_SOURCE_DIR) / "levels"});
    });
    engine.scenes().LoadNow(0);
    device.value()->renderer().SetAlwaysRedraw(drawEveryFrame);
    for (int i = 0; i < 120; ++i) device.value()->RunFrame(1.0f / 60);
    engine::gl::Finish();
    std::vector<double> frames;
    for (auto _ : state) {
        auto start = Clock::now();
        device.value()->RunFrame(1.0f / 60);
        engine::gl::Finish();
        frames.push_back(Milliseconds(Clock::now() - start));
    }
    std::sort(frames.begin(), frames.end());
    const auto& drawn = device.value()->renderer().lastFrame();
    state.counters["median_ms"] = frames[frames.size() / 2];
    if (drawEveryFrame) state.counters["goal_median_ms"] = 4;
    const bench::MemoryNow memory = bench::ResidentMemory();
    state.counters["rss_MB"] = memory.total;
    state.counters["own_MB"] = memory.total - memory.driverLibraries;
    state.counters["goal_own_MB"] = 32;
    state.counters["triangles"] = drawn.trianglesDrawn;
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["peak_MB"] = bench::PeakMemoryMegabytes();
}
BENCHMARK(BM_GameSceneFrameAt540x960)->ArgName("drawn")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor under the game's memory: a device with nothing to draw, one frame shown.
void BM_EmptyDeviceMemory(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine engine;
        engine::DesktopOptions o;
        o.offscreen = true;
        o.audio = false;
        auto device = engine::DesktopDevice::Create(engine, o);
        if (!device) return state.SkipWithError(device.error().c_str());
        device.value()->RunFrame(1.0f / 60);
        const bench::MemoryNow memory = bench::ResidentMemory();
        state.counters["rss_MB"] = memory.total;
        state.counters["own_MB"] = memory.total - memory.driverLibraries;
    }
}
BENCHMARK(BM_EmptyDeviceMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// What every sound costs to make, the bill a first play of each runs on the audio worker.
void BM_SynthesiseEveryClip(benchmark::State& state) {
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < content::sound::kSlideClipCount; ++i)
            benchmark::DoNotOptimize(content::sound::SlideClip(i)->Samples().size());
        benchmark::DoNotOptimize(content::sound::DriveClip()->Samples().size());
        benchmark::DoNotOptimize(content::sound::CoinClip()->Samples().size());
        benchmark::DoNotOptimize(content::sound::ChimeClip()->Samples().size());
        benchmark::DoNotOptimize(content::sound::ClickClip()->Samples().size());
        for (int i = 0; i < content::sound::kMusicClipCount; ++i)
            benchmark::DoNotOptimize(content::sound::MusicClip(i)->Samples().size());
        state.counters["synth_ms"] = Milliseconds(Clock::now() - start);
    }
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
