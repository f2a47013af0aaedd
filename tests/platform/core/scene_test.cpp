/*
 * Checks that a requested scene load waits until the end of the frame, and that an unknown scene
 * is refused. Scenes are builder functions registered by name. Tickers that count through pointers
 * to local integers show whether the work of destroyed objects really stops while that of a
 * surviving object goes on.
 */
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace engine {
namespace {

class Ticker final : public CopyableBehaviour<Ticker> {
public:
    int* ticks = nullptr;
    Routine Tick() {
        for (;;) {
            // The loop has no exit of its own, so it stops only when the routine is ended from
            // outside, as when its owner is destroyed.
            co_await Wait(0.1f);
            ++*ticks;
        }
    }
};

TEST(SceneTest, LoadTakesEffectAtEndOfFrameAndDropsOldObjectsButKeepsSurvivors) {
    Engine engine;
    int builtB = 0;
    int oldTicks = 0, survivorTicks = 0;
    engine.scenes().Add("A", [&](Engine& e) {
        auto& t = e.CreateObject("a-ticker").AddComponent<Ticker>();
        t.ticks = &oldTicks;
        t.StartRoutine(t.Tick());
        // A routine and a repeating call feed the same counter, so either one outliving the scene
        // would show.
        t.InvokeRepeating("count", 0.1f, 0.1f, [&] { ++oldTicks; });
    });
    engine.scenes().Add("B", [&](Engine& e) {
        ++builtB;
        e.CreateObject("b-thing");
    });
    // Scene 0 is the first one added, "A", and this runs its builder at once.
    engine.scenes().LoadNow(0);
    auto& survivor = engine.CreateObject("survivor");
    survivor.MarkSurvivesSceneLoads();
    auto& st = survivor.AddComponent<Ticker>();
    st.ticks = &survivorTicks;
    st.StartRoutine(st.Tick());

    EXPECT_TRUE(engine.scenes().Load("B"));
    EXPECT_EQ(engine.scenes().activeName(), "A");
    EXPECT_NE(engine.Find("a-ticker"), nullptr);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(builtB, 1);
    EXPECT_EQ(engine.scenes().activeName(), "B");
    EXPECT_EQ(engine.Find("a-ticker"), nullptr);
    EXPECT_NE(engine.Find("b-thing"), nullptr);
    EXPECT_NE(engine.Find("survivor"), nullptr);

    int before = oldTicks;
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(oldTicks, before);
    // One second holds about ten waits of 0.1 s; asking for nine leaves room for rounding.
    EXPECT_GE(survivorTicks, 9);
    EXPECT_EQ(engine.routines().count(), 1u);
    EXPECT_EQ(engine.calls().count(), 0u);
}

TEST(SceneTest, UnknownSceneIsRefusedWithAnErrorLine) {
    Engine engine;
    engine.log().StartCapture();
    engine.scenes().Add("A", [](Engine&) {});
    EXPECT_FALSE(engine.scenes().Load("Nope"));
    // Only one scene is registered, so index 3 is out of range.
    EXPECT_FALSE(engine.scenes().Load(3));
    EXPECT_TRUE(engine.log().Contains("Nope"));
    EXPECT_FALSE(engine.scenes().loadPending());
}

}  // namespace
}  // namespace engine
