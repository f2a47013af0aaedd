// When tweens move: the frame after they are made, by scaled frame time, after their delay.
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

using tween_test::kFrame;
using tween_test::TweenTest;
using tween_test::Vec3Near;

class TweenTimingTest : public TweenTest {};

TEST_F(TweenTimingTest, SlideStartedInUpdateEndsExactlyTwelveFramesLaterAndCompletesOnce) {
    block.SetPosition({0.3f, 0, -2.2f});
    const Vec3 end{1.4f, 0, -2.2f};
    int completed = 0;
    // A tween made in Update stays still for that frame, so the 12 frames of its 0.2 s are counted
    // from the next one.
    StepStartingInUpdate([&] { MoveTo(block, end, 0.2f).SetEase(Ease::OutQuad).OnComplete([&] { ++completed; }); });
    EXPECT_EQ(block.position(), Vec3(0.3f, 0, -2.2f)) << "moved in the frame it was made";

    Step(6);
    // Half the time of an out-quad slide covers three quarters of the way.
    EXPECT_THAT(block.position(), Vec3Near(Vec3(0.3f + 1.1f * 0.75f, 0, -2.2f), 1e-4f));
    // This is frame 11 of 12, which must still be short of the end, with no completion reported.
    Step(5);
    EXPECT_LT(block.position().x, end.x);
    EXPECT_EQ(completed, 0);
    Step();
    EXPECT_EQ(block.position(), end);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ActiveTweenCount(), 0);
    // Extra frames after the end show that a finished tween neither completes again nor keeps
    // writing the position.
    Step(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(block.position(), end);
}

TEST_F(TweenTimingTest, MoveToReachesTheWorldPointUnderAMovedParent) {
    SceneObject& parent = engine.CreateObject("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    block.SetParent(&parent, false);
    MoveTo(block, {4, 1, 0}, 0.5f);
    Step(30);
    EXPECT_THAT(block.position(), Vec3Near(Vec3(4, 1, 0), 1e-5f));
    // The parent's offset and doubled scale are undone: (4 - 10, 1, 0) / 2 gives (-3, 0.5, 0).
    EXPECT_THAT(block.localPosition(), Vec3Near(Vec3(-3, 0.5f, 0), 1e-5f));
}

TEST_F(TweenTimingTest, StartValueIsReadWhenTheDelayIsOver) {
    int updates = 0;
    MoveTo(block, {1, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    Step(10);
    block.SetPosition({-1, 0, 0});  // moved by someone else while the tween waits
    // 10 + 19 = 29 frames, one short of the 30-frame delay, so there has been no update and the
    // block stays where it was put.
    Step(19);
    EXPECT_EQ(block.position(), Vec3(-1, 0, 0));
    EXPECT_EQ(updates, 0);
    // Frame 45 is 15 frames into the 30-frame move, so a linear path from -1 to 1 is at 0. The
    // count is 16, not 15, because the frame that ends the delay also updates, with no progress
    // yet.
    Step(16);
    EXPECT_EQ(updates, 16);
    EXPECT_THAT(block.position(), Vec3Near(Vec3(0, 0, 0), 1e-4f)) << "half way from where it was";
    Step(15);
    EXPECT_EQ(block.position(), Vec3(1, 0, 0));
}

TEST_F(TweenTimingTest, FloatToReadsItsStartAfterTheDelay) {
    float alpha = 1;
    std::vector<float> seen;
    FloatTo(
        block.life(), [&] { return alpha; },
        [&](float a) {
            alpha = a;
            seen.push_back(a);
        },
        0.0f, 1.0f)
        .SetDelay(0.25f)
        .SetEase(Ease::Linear);
    Step(6);
    // Changed 6 frames into a 15-frame delay. Had the start been read at creation, the first value
    // written would be near 1 instead of just under 0.5.
    alpha = 0.5f;
    // The delay and the fade need 75 frames together, so 120 is enough to reach the end.
    Step(120);
    ASSERT_FALSE(seen.empty());
    EXPECT_LE(seen.front(), 0.5f);
    EXPECT_GT(seen.front(), 0.45f);
    EXPECT_EQ(seen.back(), 0.0f);
}

TEST_F(TweenTimingTest, NothingMovesAtTimeScaleZeroAndTheTweenGoesOnAfterwards) {
    engine.time().SetTimeScale(0);
    bool done = false;
    ScaleTo(block, {2, 2, 2}, 0.2f).OnComplete([&] { done = true; });
    Step(300);
    EXPECT_EQ(block.localScale(), Vec3::One());
    EXPECT_EQ(ActiveTweenCount(), 1);

    engine.time().SetTimeScale(1);
    // Six frames at full speed use half of the 0.2 s. At half speed the other 0.1 s takes 12
    // frames, so the tween must still be running after 11.
    Step(6);
    Vec3 halfWay = block.localScale();
    engine.time().SetTimeScale(0);
    Step(60);
    EXPECT_EQ(block.localScale(), halfWay);
    engine.time().SetTimeScale(0.5f);
    Step(11);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(block.localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTimingTest, ZeroDurationCompletesOnItsFirstAdvanceEvenWhenLoopingForever) {
    int completed = 0;
    LocalMoveTo(block, {0, 5, 0}, 0).OnComplete([&] { ++completed; });
    // An endless loop of zero-length passes would have no end, so zero duration overrides the loop
    // count and completes once. The 2 expected below is one completion from each tween.
    ValueTo(block, 0, 1, 0, [](float) {}).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    EXPECT_EQ(block.localPosition(), Vec3());
    Step();
    EXPECT_EQ(block.localPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenTimingTest, TweenMadeInACallbackWaitsForTheNextFrame) {
    std::vector<unsigned long long> advancedInFrame;
    auto note = [&] { advancedInFrame.push_back(engine.time().frameCount()); };
    // Each update of the first tween makes another; none may move in the frame it was made.
    ValueTo(block, 0, 1, 3 * kFrame, [](float) {}).OnUpdate([&] {
        ValueTo(block, 0, 1, 0, [](float) {}).OnUpdate(note);
    });
    Step(5);
    // The first tween updates in frames 1, 2 and 3. Each tween made there has zero duration, so it
    // advances once, one frame later.
    EXPECT_EQ(advancedInFrame, (std::vector<unsigned long long>{2, 3, 4}));
}

TEST_F(TweenTimingTest, TweensUpdateInCreationOrderSoTheLatestWritesLast) {
    std::vector<int> order;
    float value = 0;
    ValueTo(block, 0, 1, 0.1f, [&](float v) { value = v; }).OnUpdate([&] { order.push_back(1); });
    ValueTo(block, 10, 20, 0.1f, [&](float v) { value = v; }).OnUpdate([&] { order.push_back(2); });
    // Both tweens write the same variable. The second runs last in a frame, so its range of 10 to
    // 20 is what remains.
    Step(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_GE(value, 10.0f);
}

TEST_F(TweenTimingTest, ValueToCountsFromItsOwnStartToItsEndWhateverTheEase) {
    for (Ease ease : {Ease::Linear, Ease::OutExpo, Ease::InBack, Ease::Spring}) {
        SCOPED_TRACE(static_cast<int>(ease));
        std::vector<float> values;
        // The setter holds a reference to a vector local to this pass of the loop. Two seconds are
        // exactly the 120 frames stepped, so the tween reaches its end before the vector goes
        // away.
        ValueTo(block, 0, 175, 2, [&](float v) { values.push_back(v); }).SetEase(ease);
        Step(120);
        ASSERT_EQ(values.size(), 120u);
        EXPECT_EQ(values.back(), 175.0f);
        // The first write is one frame into two seconds, a progress of (1/60) / 2 = 1/120.
        EXPECT_NEAR(values.front(), 175 * EaseValue(ease, kFrame / 2), 1e-3f);
    }
}

TEST_F(TweenTimingTest, DefaultEaseIsOutQuad) {
    float value = 0;
    ValueTo(block, 0, 1, 1, [&](float v) { value = v; });
    // 30 of 60 frames is half the time, and out-quad gives 1 - 0.5 * 0.5 = 0.75 there.
    Step(30);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

}  // namespace
}  // namespace engine
