// Whole-frame cost of the engine and the cost of building objects.
#include <benchmark/benchmark.h>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/tween/tweens.h"

namespace {

class Spinner final : public engine::CopyableBehaviour<Spinner> {
public:
    void Update() override { object().Rotate({0, 90 * engine().time().deltaTime(), 0}); }
    // Waits, flips the sign of the scale and waits again without end, so two waits bring the scale
    // back and the routine stays alive for the whole run.
    engine::Routine Blink() {
        for (;;) {
            co_await engine::Wait(0.25f);
            object().SetLocalScale(object().localScale() * -1.0f);
        }
    }
};

// 5,000 objects in 50 groups, of which 300 are active and carry a behaviour; 50 endless
// tweens and 20 routines run on the active ones.
void BuildWorld(engine::Engine& e) {
    // Held until the function returns, so the creations and AddComponent calls below all happen
    // inside one batch.
    engine::Lifecycle::Batch batch(e.lifecycle());
    int active = 0, tweens = 0, routines = 0;
    for (int g = 0; g < 50; ++g) {
        auto& group = e.CreateObject("group");
        for (int i = 0; i < 99; ++i) {
            // The first six children of a group are live: 50 groups of 6 reach the limit of 300
            // exactly in the last group.
            bool live = active < 300 && i < 6;
            auto& o = e.CreateObject("object", &group, live);
            o.SetLocalPosition({static_cast<float>(i), 0, static_cast<float>(g)});
            if (!live) continue;
            ++active;
            auto& s = o.AddComponent<Spinner>();
            // The first 50 live objects take the tweens: all six in groups 0 to 7, then two in
            // group 8.
            if (tweens < 50) {
                engine::MoveTo(o, {0, 5, 0}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
                ++tweens;
            }
            if (routines < 20) {
                s.StartRoutine(s.Blink());
                ++routines;
            }
        }
    }
}

void BM_Frame(benchmark::State& state) {
    engine::Engine e;
    BuildWorld(e);
    // Ten frames run untimed, so the work of the first frames stays out of the result.
    for (int i = 0; i < 10; ++i) e.Frame(1.0f / 60.0f);
    for (auto _ : state) e.Frame(1.0f / 60.0f);
    state.counters["active"] = static_cast<double>(e.lifecycle().enabledBehaviourCount());
    state.counters["tweens"] = engine::ActiveTweenCount();
    state.counters["routines"] = static_cast<double>(e.routines().count());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_Build5000Objects(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A new engine per iteration, or the worlds would pile up in one engine and later
        // iterations would measure a fuller one.
        auto e = std::make_unique<engine::Engine>();
        state.ResumeTiming();
        BuildWorld(*e);
        state.PauseTiming();
        // Destroyed while timing is paused; left to the end of the scope, the destructor would run
        // after ResumeTiming and be counted.
        e.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Build5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
