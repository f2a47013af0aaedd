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
#include "platform/anim/light.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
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

// Per frame, the wall time and the CPU time of the whole process: the software rasteriser
// shades in threads of its own, which the benchmark's own CPU column (this thread's) misses.
struct FrameTimes {
    std::vector<double> wall, cpu;
    int redrawn = 0;
    double pixelsDrawn = 0;
    // One frame of the device, timed until the rasteriser's threads are done with it.
    void Run(engine::DesktopDevice& device) {
        auto start = Clock::now();
        double cpuStart = bench::ProcessCpuMilliseconds();
        device.RunFrame(1.0f / 60);
        engine::gl::Finish();
        wall.push_back(Milliseconds(Clock::now() - start));
        cpu.push_back(bench::ProcessCpuMilliseconds() - cpuStart);
        const engine::FrameStats& frame = device.renderer().lastFrame();
        redrawn += frame.redrawn ? 1 : 0;
        engine::Engine& e = device.engine();
        pixelsDrawn += static_cast<double>(frame.pixelsDrawn) / (e.screen().width * e.screen().height);
    }
    static double Median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    void Report(benchmark::State& state) const {
        state.counters["median_ms"] = Median(wall);
        state.counters["cpu_ms"] = Median(cpu);
        state.counters["redrawn_pct"] = wall.empty() ? 0 : 100.0 * redrawn / static_cast<double>(wall.size());
        // Of all the frames' pixels, the share drawn again.
        state.counters["pixels_pct"] = wall.empty() ? 0 : 100.0 * pixelsDrawn / static_cast<double>(wall.size());
    }
};

engine::DesktopOptions OffscreenAt(int width, int height) {
    engine::DesktopOptions o;
    o.offscreen = true;
    o.audio = false;
    o.window.width = width;
    o.window.height = height;
    return o;
}

// The real game scene (every shipped level built, level 1 open, the HUD up) once its fade-in
// is over and nothing moves but the ambient animations: drawn in full every frame (drawn:1),
// as a frame where a block slides or the car drives is, or as the game runs it (drawn:0);
// offscreen, or in a window whose frames are shown (window:1).
void BM_GameSceneFrame(benchmark::State& state) {
    const bool drawEveryFrame = state.range(0) == 1;
    const int width = static_cast<int>(state.range(1)), height = width * 16 / 9;
    engine::Engine engine;
    engine.System<engine::PrefsService>().Install(std::make_unique<engine::MemoryPrefs>());
    engine::DesktopOptions options = OffscreenAt(width, height);
    if (state.range(2) == 1) {
        options.offscreen = false;
        options.vsync = false;
    }
    auto device = engine::DesktopDevice::Create(engine, options);
    if (!device) return state.SkipWithError(device.error().c_str());
    engine.scenes().Add("GameScene 1", [](engine::Engine& e) {
        content::BuildGameScene(e, {.levelsDirectory = std::filesystem::path(RB_SOURCE_DIR) / "levels"});
    });
    engine.scenes().LoadNow(0);
    device.value()->renderer().SetAlwaysRedraw(drawEveryFrame);
    for (int i = 0; i < 120; ++i) device.value()->RunFrame(1.0f / 60);
    engine::gl::Finish();
    FrameTimes times;
    for (auto _ : state) times.Run(*device.value());
    times.Report(state);
    // A frame drawn in full; an idle one is to cost at most 1.5 x BM_ClearedFrame's cpu_ms.
    if (drawEveryFrame) state.counters["goal_cpu_ms"] = width == 540 ? 3 : 8;
    if (width == 540) state.counters["goal_own_MB"] = 32;
    const auto& drawn = device.value()->renderer().lastFrame();
    const bench::MemoryNow memory = bench::ResidentMemory();
    state.counters["rss_MB"] = memory.total;
    state.counters["own_MB"] = memory.total - memory.driverLibraries;
    state.counters["triangles"] = drawn.trianglesDrawn;
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["peak_MB"] = bench::PeakMemoryMegabytes();
}
BENCHMARK(BM_GameSceneFrame)
    ->ArgNames({"drawn", "width", "window"})
    ->ArgsProduct({{1, 0}, {540, 1080}, {0}})
    ->Args({1, 540, 1})
    ->Args({0, 540, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The floor under any frame: the screen cleared and the frame finished, nothing drawn.
void BM_ClearedFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
    engine::Engine engine;
    auto device = engine::DesktopDevice::Create(engine, OffscreenAt(width, height));
    if (!device) return state.SkipWithError(device.error().c_str());
    engine.CreateObject("camera").AddComponent<engine::Camera>();
    device.value()->renderer().SetAlwaysRedraw(true);
    for (int i = 0; i < 30; ++i) device.value()->RunFrame(1.0f / 60);
    FrameTimes times;
    for (auto _ : state) times.Run(*device.value());
    times.Report(state);
}
BENCHMARK(BM_ClearedFrame)->ArgName("width")->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The floor under a game frame that shows its land: the screen cleared, one lit quad over
// all of it (as the land lies under the game's camera) and the frame finished.
void BM_OneQuadFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
    engine::Engine engine;
    auto device = engine::DesktopDevice::Create(engine, OffscreenAt(width, height));
    if (!device) return state.SkipWithError(device.error().c_str());
    engine::SceneObject& eye = engine.CreateObject("camera");
    eye.AddComponent<engine::Camera>();
    eye.SetPosition({0, 10, 0});
    eye.SetEulerAngles({90, 0, 0});
    engine.CreateObject("sun").AddComponent<engine::Light>().type = engine::Light::Type::Directional;
    engine::SceneObject& land = engine.CreateObject("land");
    auto& r = land.AddComponent<engine::MeshRenderer>();
    r.mesh = std::make_shared<const engine::Mesh>(engine::MeshBuilder().AddQuad({100, 100}).mesh());
    r.material = std::make_shared<engine::Material>();
    device.value()->renderer().SetAlwaysRedraw(true);
    for (int i = 0; i < 30; ++i) device.value()->RunFrame(1.0f / 60);
    FrameTimes times;
    for (auto _ : state) times.Run(*device.value());
    times.Report(state);
    state.counters["draw_calls"] = device.value()->renderer().lastFrame().drawCalls;
}
BENCHMARK(BM_OneQuadFrame)->ArgName("width")->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
