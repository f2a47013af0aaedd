// Cost of one frame's tween step with many tweens running (endless loops, so none finishes).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/core/engine.h"
#include "platform/tween/tweens.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void StartSlide(SceneObject& o) {
    // A leg of 0.2 s lasts about 12 frames of kFrame, so the measured frames include turns of the
    // loop as well as plain steps.
    MoveTo(o, {1.1f, 0, 0}, 0.2f).SetLoops(-1, LoopType::Yoyo);
}

void StartPulse(SceneObject& o) {
    PunchScale(o, {0.1f, 0.1f, 0.1f}, 1, 1, 1).SetLoops(-1, LoopType::Yoyo);
}

void StartDrive(SceneObject& o) {
    std::vector<Vec3> road = {{0, 0, 5}, {5, 0, 5}, {5, 0, 10}, {0, 0, 15}};
    PathMove(o, road, 5, {.lookAhead = true}).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

// Runs the shared measurement for one kind of tween: `start` puts a tween on each new object, and
// the benchmark's argument sets how many objects there are.
void AdvanceOneFrame(benchmark::State& state, void (*start)(SceneObject&)) {
    Engine engine;
    auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) start(engine.CreateObject("tweened"));
    engine.Frame(kFrame);  // every tween has started
    for (auto _ : state) engine.Frame(kFrame);
    // A lower count would mean the timed frames stepped fewer tweens than reported, so the run is
    // marked as failed.
    if (ActiveTweenCount() != count) state.SkipWithError("tweens ended during the run");
    // Counts one item per tween and frame: 1000 iterations with 500 tweens give 500,000 items,
    // which makes the three sizes comparable.
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK_CAPTURE(AdvanceOneFrame, slides, &StartSlide)->Arg(50)->Arg(500)->Arg(5000);
BENCHMARK_CAPTURE(AdvanceOneFrame, punch_pulses, &StartPulse)->Arg(50)->Arg(500)->Arg(5000);
BENCHMARK_CAPTURE(AdvanceOneFrame, look_ahead_paths, &StartDrive)->Arg(50)->Arg(500)->Arg(5000);

}  // namespace
}  // namespace engine
