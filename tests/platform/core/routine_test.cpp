/*
 * Exercises coroutines and delayed calls that belong to a behaviour and are driven by engine
 * frames. The host's coroutines append to a list of steps at each stage, so a test can start one,
 * advance a known number of 1/60 s frames and see how far it got. Waits are counted in scaled game
 * time, and routines and calls end when they are cancelled or their owner is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace engine {
namespace {

class Host final : public CopyableBehaviour<Host> {
public:
    std::vector<std::string> steps;

    // The note is taken by value so that the coroutine keeps its own copy across the wait; a
    // reference to a temporary would dangle after the first suspension.
    Routine WaitThenNote(float seconds, std::string note) {
        steps.push_back("begin " + note);
        co_await Wait(seconds);
        steps.push_back(note);
    }
    Routine NextFrameThenNote() {
        co_await NextFrame();
        steps.push_back("next frame");
    }
    Routine Outer() {
        steps.push_back("outer begins");
        // The inner routine runs up to its own wait before the outer one suspends, so "begin
        // inner" is logged during the outer start.
        co_await StartRoutine(WaitThenNote(0.1f, "inner"));
        steps.push_back("outer ends");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        steps.push_back("end of frame");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60.0f);
    }
    Engine engine;
    // Must stay below the engine: members are initialised in declaration order, and this one calls
    // into it.
    Host& host = engine.CreateObject("host").AddComponent<Host>();
};

TEST_F(RoutineTest, StartsSynchronouslyAndWaitsScaledTime) {
    host.StartRoutine(host.WaitThenNote(1.0f, "after one second"));
    EXPECT_EQ(host.steps, (std::vector<std::string>{"begin after one second"}));
    // 59 frames are about 0.983 s, so the one-second wait is still open; the sixtieth frame closes
    // it.
    Step(59);
    EXPECT_EQ(host.steps.size(), 1u);
    Step();
    EXPECT_EQ(host.steps.back(), "after one second");
}

TEST_F(RoutineTest, HalfTimeScaleDoublesTheWait) {
    engine.time().SetTimeScale(0.5f);
    host.StartRoutine(host.WaitThenNote(1.0f, "done"));
    // At half scale a frame adds 1/120 s of game time, so one second takes 120 frames instead of
    // 60.
    Step(119);
    EXPECT_EQ(host.steps.size(), 1u);
    Step();
    EXPECT_EQ(host.steps.back(), "done");
}

TEST_F(RoutineTest, ZeroWaitEndsNextFrameEvenAtTimeScaleZeroButPositiveWaitDoesNot) {
    engine.time().SetTimeScale(0);
    host.StartRoutine(host.WaitThenNote(0, "zero"));
    host.StartRoutine(host.WaitThenNote(0.1f, "positive"));
    Step();
    EXPECT_EQ(host.steps.back(), "zero");
    // Ten real seconds pass but no game time does, so the positive wait makes no progress. Once
    // the scale is back at 1, six frames supply its 0.1 s.
    Step(600);
    EXPECT_EQ(host.steps.back(), "zero");
    engine.time().SetTimeScale(1);
    Step(6);
    EXPECT_EQ(host.steps.back(), "positive");
}

TEST_F(RoutineTest, NestedRoutineIsAwaitedAndOuterGoesOnWhenItEnds) {
    host.StartRoutine(host.Outer());
    EXPECT_EQ(host.steps, (std::vector<std::string>{"outer begins", "begin inner"}));
    // Six frames are 0.1 s. The outer routine goes on in the same frame in which the inner one
    // ends.
    Step(6);
    EXPECT_EQ(host.steps, (std::vector<std::string>{"outer begins", "begin inner", "inner", "outer ends"}));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    host.StartRoutine(host.NextFrameThenNote());
    host.StartRoutine(host.AtEndOfFrame());
    EXPECT_TRUE(host.steps.empty());
    Step();
    EXPECT_EQ(host.steps, (std::vector<std::string>{"next frame", "end of frame"}));
}

TEST_F(RoutineTest, RoutineEndsWithItsOwnerAndCanBeStopped) {
    auto stopped = host.StartRoutine(host.WaitThenNote(0.1f, "stopped"));
    host.StopRoutine(stopped);
    auto& other = engine.CreateObject("other").AddComponent<Host>();
    other.StartRoutine(other.WaitThenNote(0.1f, "never"));
    engine.DestroyImmediate(other.object());
    Step(30);
    EXPECT_EQ(host.steps, (std::vector<std::string>{"begin stopped"}));
    EXPECT_TRUE(stopped.done());
    // The destroyed host's steps can no longer be read, so the engine's count of live routines
    // shows that its routine is gone too.
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, ScheduledCallsOnceRepeatCancelAndDieWithOwner) {
    int once = 0, repeated = 0, cancelled = 0;
    host.Invoke("once", 0.1f, [&] { ++once; });
    host.InvokeRepeating("tick", 0.5f, 1.0f, [&] { ++repeated; });
    host.Invoke("cancelled", 0.1f, [&] { ++cancelled; });
    EXPECT_TRUE(host.IsInvoking("tick"));
    host.CancelInvoke("cancelled");
    Step(6);
    EXPECT_EQ(once, 1);
    Step(24);  // 0.5 s
    EXPECT_EQ(repeated, 1);
    // The first tick came at 0.5 s and the next are due at 1.5 s and 2.5 s, which makes three.
    Step(120);  // 2.5 s
    EXPECT_EQ(repeated, 3);
    host.CancelInvoke("tick");
    EXPECT_FALSE(host.IsInvoking("tick"));
    // Two more seconds would have held the ticks at 3.5 s and 4.5 s had the call not been
    // cancelled.
    Step(120);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(cancelled, 0);

    int orphan = 0;
    auto& other = engine.CreateObject("other").AddComponent<Host>();
    other.Invoke("x", 0.1f, [&] { ++orphan; });
    engine.DestroyImmediate(other.object());
    Step(30);
    EXPECT_EQ(orphan, 0);
}

TEST_F(RoutineTest, ZeroDelayCallRunsNextFrameNotAtTimeScaleZeroWithDelay) {
    int ran = 0;
    host.Invoke("now", 0, [&] { ++ran; });
    // A zero delay does not run the call inside Invoke; it waits for the next frame.
    EXPECT_EQ(ran, 0);
    Step();
    EXPECT_EQ(ran, 1);
    engine.time().SetTimeScale(0);
    host.Invoke("later", 0.1f, [&] { ++ran; });
    Step(60);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
