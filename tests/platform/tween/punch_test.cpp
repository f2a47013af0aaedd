// Punch tweens shake around the value at their start and end exactly on it.
#include "tween_fixture.h"

namespace engine {
namespace {

using tween_test::QuatNear;
using tween_test::TweenTest;
using tween_test::Vec3Near;

class PunchTest : public TweenTest {};

// The 0.3 s pulse takes 18 frames at 60 frames/s. The loop covers the first 17, so completion and
// the exact return must both fall on the last Step.
TEST_F(PunchTest, TimerPulseReturnsExactlyToItsScaleAndStaysWithinThePunch) {
    block.SetLocalScale({1.5f, 1.5f, 1.5f});
    bool done = false;
    // InBack dips below zero early on. The punch curve gives no offset for progress outside 0 to
    // 1, so the dip cannot push the scale out of bounds.
    PunchScale(block, {0.4f, 0.4f, 0.4f}, 0.3f, 1, 1).SetEase(Ease::InBack).OnComplete([&] { done = true; });
    float highest = 1.5f;
    for (int frame = 1; frame <= 17; ++frame) {
        Step();
        Vec3 s = block.localScale();
        EXPECT_GE(s.x, 1.5f - 0.4f);
        EXPECT_LE(s.x, 1.5f + 0.4f);
        EXPECT_EQ(s.x, s.y);
        highest = std::max(highest, s.x);
    }
    EXPECT_GT(highest, 1.7f) << "the pulse did swell";
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(block.localScale(), Vec3(1.5f, 1.5f, 1.5f));
}

TEST_F(PunchTest, ElasticitySetsHowFarTheShakeSwingsBackPastTheStart) {
    struct Case {
        float elasticity;
        float lowestBelowStart;
    };
    // The punch is 2 units high, so the expected low points are 0, -1 and -0.5.
    for (Case c : {Case{0, 0}, Case{1, -0.5f}, Case{0.5f, -0.25f}}) {
        SCOPED_TRACE(c.elasticity);
        block.SetLocalPosition({});
        PunchPosition(block, {0, 2, 0}, 1, 1, c.elasticity).SetEase(Ease::Linear);
        float lowest = 0;
        for (int i = 0; i < 60; ++i) {
            Step();
            lowest = std::min(lowest, block.localPosition().y);
        }
        EXPECT_NEAR(lowest, 2 * c.lowestBelowStart, 0.01f);
        EXPECT_EQ(block.localPosition(), Vec3());
    }
}

TEST_F(PunchTest, RotationPunchComesBackToTheStartingRotation) {
    block.SetLocalEulerAngles({0, 30, 0});
    Quat start = block.localRotation();
    // Half a second is 30 frames, so the loop ends on the frame where the rotation must be back.
    PunchRotation(block, {0, 0, 25}, 0.5f, 4, 1);
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        widest = std::max(widest, AngleBetween(block.localRotation(), start));
    }
    EXPECT_GT(widest, 10.0f);
    EXPECT_LE(widest, 25.0f + 1e-3f);
    EXPECT_THAT(block.localRotation(), QuatNear(start, 1e-6f));
}

TEST_F(PunchTest, EndlessYoyoPulseStaysAroundTheRestingScale) {
    // The offset is zero at both ends of a pass, so reversing direction causes no jump. 600 frames
    // make ten one-second passes and end at rest.
    PunchScale(block, {0.1f, 0.1f, 0.1f}, 1, 1, 1).SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 600; ++i) {
        Step();
        EXPECT_THAT(block.localScale(), Vec3Near(Vec3::One(), 0.1f + 1e-5f));
    }
    EXPECT_THAT(block.localScale(), Vec3Near(Vec3::One(), 1e-5f)) << "ten whole passes";
    EXPECT_EQ(ActiveTweenCount(), 1);
}

TEST_F(PunchTest, ThePunchIsAroundTheValueWhenTheDelayEnds) {
    PunchPosition(block, {1, 0, 0}, 0.5f, 2, 1).SetDelay(0.5f);
    // The delay lasts 30 frames, so this move comes while the tween still waits. After 40 more
    // steps the punch is 20 frames into its 30, and the last 20 steps run past its end.
    Step(10);
    block.SetLocalPosition({4, 0, 0});
    Step(40);
    EXPECT_NE(block.localPosition(), Vec3(4, 0, 0));
    EXPECT_NEAR(block.localPosition().x, 4, 1.0f);
    Step(20);
    EXPECT_EQ(block.localPosition(), Vec3(4, 0, 0));
}

}  // namespace
}  // namespace engine
