// Ending tweens: by target, by handle, from inside callbacks, and by destroying the target.
#include <memory>
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

using tween_test::RunInUpdate;
using tween_test::TweenTest;
using tween_test::Vec3Near;

class KillTest : public TweenTest {
protected:
    // Tallies filled by reference from the callbacks, so one Counts may serve several tweens but
    // has to outlive their last callback.
    struct Counts {
        int updates = 0;
        int completes = 0;
    };
    // Sets both callback slots of the tween. A later OnUpdate or OnComplete replaces the one set
    // here, so tests that override a slot must do the counting themselves.
    Tween& Counted(Tween& tween, Counts& counts) {
        return tween.OnUpdate([&counts] { ++counts.updates; }).OnComplete([&counts] { ++counts.completes; });
    }
    SceneObject& other = engine.CreateObject("other");
};

TEST_F(KillTest, KillingTheTweensOfAnObjectLeavesItWhereItIsAndSparesOthers) {
    Counts mine, theirs;
    Counted(MoveTo(block, {1, 0, 0}, 1), mine);
    // Still in its delay when killed, so it adds nothing to mine.updates and the scale stays at
    // one.
    Counted(ScaleTo(block, {2, 2, 2}, 1).SetDelay(2), mine);
    Counted(MoveTo(other, {1, 0, 0}, 1), theirs);
    Step(30);
    Vec3 stoppedAt = block.position();
    KillTweensOf(block);
    Step(60);
    EXPECT_EQ(block.position(), stoppedAt);
    EXPECT_EQ(block.localScale(), Vec3::One());
    EXPECT_EQ(mine.updates, 30);
    EXPECT_EQ(mine.completes, 0);
    EXPECT_EQ(theirs.completes, 1);
    EXPECT_EQ(other.position(), Vec3(1, 0, 0));
}

TEST_F(KillTest, KillingWithCompleteJumpsToTheEndAndCompletesOnce) {
    Counts counts;
    // An odd number of yoyo passes ends at the target; with two passes the completing kill would
    // have to land on the start.
    Counted(MoveTo(block, {1, 0, 0}, 1).SetLoops(3, LoopType::Yoyo), counts);
    Counted(ScaleTo(block, {2, 2, 2}, 1).SetDelay(5), counts);
    Step(10);
    KillTweensOf(block, true);
    EXPECT_EQ(block.position(), Vec3(1, 0, 0)) << "the end of the last pass";
    EXPECT_EQ(block.localScale(), Vec3(2, 2, 2)) << "a waiting tween completes too";
    EXPECT_EQ(counts.completes, 2);
    // Longer than the 360 frames the delayed scale would have needed, so a tween that survived the
    // kill would complete a second time here.
    Step(400);
    EXPECT_EQ(counts.completes, 2);
    // Ten frames of the move, plus one last update from each of the two completing kills; the
    // scale had none before that.
    EXPECT_EQ(counts.updates, 10 + 2);
}

TEST_F(KillTest, KillingAnObjectsTweensIncludesThoseOfItsComponentsButNotTheOtherWay) {
    Counts onComponent, onObject;
    Counted(ValueTo(runner, 0, 1, 1, [](float) {}), onComponent);
    Counted(ValueTo(runner.object(), 0, 1, 1, [](float) {}), onObject);
    Step();
    KillTweensOf(static_cast<const Component&>(runner));
    Step();
    // The component's tween stopped after one frame, while the one bound to the object ran on to
    // its second.
    EXPECT_EQ(onComponent.updates, 1);
    EXPECT_EQ(onObject.updates, 2);
    Counted(ValueTo(runner, 0, 1, 1, [](float) {}), onComponent);
    // Now from the object's side: this ends the new tween on the component as well, before it has
    // had a single update.
    KillTweensOf(runner.object());
    Step();
    EXPECT_EQ(onComponent.updates, 1);
    EXPECT_EQ(onObject.updates, 2);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(KillTest, HandleSeesTheTweenEndAndOutlivesIt) {
    TweenHandle idle;
    EXPECT_FALSE(idle.IsActive());
    idle.Kill(true);  // nothing to kill
    // Lasts 18 frames of 1/60 s: the first 6 steps give 0.1 s elapsed, the next 12 reach its end.
    // Killing the slide in between must not touch it, though both share a target.
    TweenHandle pulse = PunchScale(block, {0.4f, 0.4f, 0.4f}, 0.3f, 1, 1).Handle();
    TweenHandle slide = MoveTo(block, {1, 0, 0}, 0.5f).Handle();
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_FLOAT_EQ(pulse.Duration(), 0.3f);
    Step(6);
    EXPECT_NEAR(pulse.Elapsed(), 0.1f, 1e-5f);
    slide.Kill();
    EXPECT_FALSE(slide.IsActive());
    Step(12);
    EXPECT_FALSE(pulse.IsActive());
    Step();
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(pulse.Elapsed(), 0.0f) << "gone from the service";
}

TEST_F(KillTest, HandleOfAnEndedEngineIsInactive) {
    // Declared outside the inner scope so that it outlives the engine; from then on IsActive and
    // Kill must work without reaching into the destroyed service.
    TweenHandle handle;
    {
        Engine inner;
        SceneObject& o = inner.CreateObject("o");
        handle = MoveTo(o, {1, 1, 1}, 10).Handle();
        inner.Frame(0.1f);
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());
    handle.Kill(true);
}

TEST_F(KillTest, TweenMayKillItselfFromItsOwnCallbacks) {
    Counts plain, completing, fromComplete;
    // Filled in only after the callback is set. The callback holds it by reference and first runs
    // in Step, when the handle is already valid.
    TweenHandle self;
    Tween& a = Counted(MoveTo(block, {5, 0, 0}, 1), plain);
    a.OnUpdate([&] {
        if (++plain.updates == 3) self.Kill();
    });
    self = a.Handle();

    TweenHandle selfToo;
    Tween& b = Counted(ScaleTo(other, {3, 3, 3}, 1), completing);
    b.OnUpdate([&] {
        // Kill(true) applies the end and so enters this callback again before it returns. The
        // count is 4 by then, so the == 3 test stops a second kill.
        if (++completing.updates == 3) selfToo.Kill(true);
    });
    selfToo = b.Handle();

    Counted(ValueTo(runner, 0, 1, 0.1f, [](float) {}), fromComplete).OnComplete([&] {
        ++fromComplete.completes;
        // The tween is already completing when it is caught by its own kill; a second completion
        // would call this lambda again and push the count past 1.
        KillTweensOf(runner.object(), true);
    });
    Step(20);
    EXPECT_EQ(plain.updates, 3);
    EXPECT_EQ(plain.completes, 0);
    EXPECT_EQ(completing.updates, 4) << "the completing kill applies the end once more";
    EXPECT_EQ(completing.completes, 1);
    EXPECT_EQ(other.localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(fromComplete.completes, 1);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(KillTest, KillingTheOtherTweensOfTheTargetFromACallbackStopsThemThisFrame) {
    Counts first, later;
    // Creation order matters: this tween updates before the move, so in frame 2 it kills the move
    // ahead of its turn. The kill covers this tween too, hence its own count stays at 2.
    Counted(ValueTo(block, 0, 1, 1, [](float) {}), first).OnUpdate([&] {
        if (++first.updates == 2) KillTweensOf(block);
    });
    Counted(MoveTo(block, {1, 0, 0}, 1), later);
    Step(5);
    EXPECT_EQ(first.updates, 2);
    EXPECT_EQ(later.updates, 1) << "killed before its turn in the second frame";
    EXPECT_EQ(first.completes + later.completes, 0);
}

TEST_F(KillTest, DestroyingTheTargetEndsItsTweensWithoutCallbacks) {
    Counts onBlock, onChild, onComponent;
    SceneObject& child = engine.CreateObject("child", &block);
    auto& behaviour = child.AddComponent<RunInUpdate>();
    Counted(MoveTo(block, {1, 0, 0}, 1), onBlock);
    Counted(PunchScale(child, {1, 1, 1}, 1, 3, 1), onChild);
    Counted(ValueTo(behaviour, 0, 1, 1, [](float) {}), onComponent);
    Step(5);
    // Only marks the block; the child and its component go with it. The tweens therefore get one
    // more frame, 5 + 1 = 6 updates.
    engine.Destroy(block);
    Step();  // destroyed at the end of this frame, after its tweens moved
    Step(100);
    EXPECT_EQ(onBlock.updates, 6);
    EXPECT_EQ(onChild.updates, 6);
    EXPECT_EQ(onComponent.updates, 6);
    EXPECT_EQ(onBlock.completes + onChild.completes + onComponent.completes, 0);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(KillTest, DestroyingTheTargetInsideItsOwnUpdateCallbackIsSafe) {
    Counts destroyed, spared;
    Counted(MoveTo(block, {1, 0, 0}, 1), destroyed).OnUpdate([&] {
        // The target vanishes while its tween is still in the middle of its step, so nothing after
        // the callback may use the block.
        if (++destroyed.updates == 2) engine.DestroyImmediate(block);
    });
    // Created after the doomed tween, so its full 6 updates show that the service carries on with
    // the rest of the frame.
    Counted(ScaleTo(other, {2, 2, 2}, 0.1f), spared);
    Step(10);
    EXPECT_EQ(destroyed.updates, 2);
    EXPECT_EQ(destroyed.completes, 0);
    EXPECT_EQ(spared.updates, 6);
    EXPECT_EQ(spared.completes, 1);
}

TEST_F(KillTest, TargetDestroyedByTheFinalUpdateGetsNoCompletion) {
    Counts counts;
    Counted(MoveTo(block, {1, 0, 0}, 0.1f), counts).OnUpdate([&] {
        // At 0.1 s the sixth update is the last one, and completion would follow in the same
        // frame. The target's life has to be checked again between the two.
        if (++counts.updates == 6) engine.DestroyImmediate(block);
    });
    Step(10);
    EXPECT_EQ(counts.updates, 6);
    EXPECT_EQ(counts.completes, 0);
}

TEST_F(KillTest, CompletingKillOfATweenWhoseTargetIsGoneTouchesNothing) {
    Counts counts;
    TweenHandle slide = Counted(MoveTo(block, {1, 0, 0}, 1), counts).Handle();
    Step(2);
    engine.DestroyImmediate(block);  // the tween still sits in the service until its next step
    slide.Kill(true);
    Step();
    EXPECT_EQ(counts.updates, 2);
    EXPECT_EQ(counts.completes, 0);
    EXPECT_FALSE(slide.IsActive());
}

TEST_F(KillTest, FloatToEndsWithTheLifeItIsBoundTo) {
    auto& host = other.AddComponent<RunInUpdate>();
    float alpha = 1;
    int calls = 0;
    // Bound to a life instead of an object: it reads the start through the getter and writes
    // through the setter, here from 1 down to 0 over 1 s.
    FloatTo(
        host.life(), [&] { return alpha; },
        [&](float a) {
            alpha = a;
            ++calls;
        },
        0, 1)
        .OnComplete([&] { ++calls; });
    Step(3);
    engine.DestroyImmediate(other);
    Step(100);
    // Setter and completion share this counter, so 3 means three frames of values and no
    // completion.
    EXPECT_EQ(calls, 3);
    EXPECT_GT(alpha, 0.0f);
}

TEST_F(KillTest, SceneLoadDropsTheOldScenesTweensAndKeepsTheSurvivors) {
    // Set by the scene's builder, which LoadNow(0) runs before it returns. The object dies with
    // the old scene, so don't use the pointer after the second load.
    SceneObject* inScene = nullptr;
    engine.scenes().Add("Old", [&](Engine& e) { inScene = &e.CreateObject("mover"); });
    engine.scenes().Add("New", [](Engine&) {});
    engine.scenes().LoadNow(0);
    SceneObject& survivor = engine.CreateObject("ads");
    survivor.MarkSurvivesSceneLoads();
    Counts old, kept;
    Counted(MoveTo(*inScene, {1, 0, 0}, 2), old);
    Counted(MoveTo(survivor, {1, 0, 0}, 2), kept);
    Step(3);
    engine.scenes().Load("New");
    // With game time stopped no tween can end by running out, so the count of 1 below comes from
    // the scene change alone. The mover gets no fourth update either.
    engine.time().SetTimeScale(0);
    Step();
    EXPECT_EQ(ActiveTweenCount(), 1);
    engine.time().SetTimeScale(1);
    Step(200);
    EXPECT_EQ(old.updates, 3);
    EXPECT_EQ(old.completes, 0);
    EXPECT_EQ(kept.completes, 1);
    // Zero tolerance: the end value must be hit exactly.
    EXPECT_THAT(survivor.position(), Vec3Near(Vec3(1, 0, 0), 0));
}

}  // namespace
}  // namespace engine
