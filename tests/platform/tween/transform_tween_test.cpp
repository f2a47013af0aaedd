// Which part of the transform each tween drives, and in which space.
#include "tween_fixture.h"

namespace engine {
namespace {

using tween_test::QuatNear;
using tween_test::TweenTest;
using tween_test::Vec3Near;

class TransformTweenTest : public TweenTest {
protected:
    SceneObject& parent = engine.CreateObject("parent");
    void SetUp() override {
        parent.SetPosition({0, 10, 0});
        parent.SetEulerAngles({0, 90, 0});
        block.SetParent(&parent, false);
    }
};

TEST_F(TransformTweenTest, LocalMovesWorkInTheParentsSpace) {
    LocalMoveTo(block, {0, 0, 2}, 0.5f);
    Step(30);
    EXPECT_EQ(block.localPosition(), Vec3(0, 0, 2));
    EXPECT_THAT(block.position(), Vec3Near(Vec3(2, 10, 0), 1e-5f));
}

TEST_F(TransformTweenTest, AxisMovesLeaveTheOtherAxesFree) {
    // A garage camera slides along x while someone else moves it along z and y.
    LocalMoveAxisTo(block, Axis::X, -800, 1).SetEase(Ease::Linear);
    LocalMoveAxisTo(block, Axis::Z, 3, 0.5f).SetEase(Ease::Linear);
    Step(30);
    block.SetLocalPosition(block.localPosition() + Vec3(0, 7, 0));
    Step(30);
    EXPECT_EQ(block.localPosition(), Vec3(-800, 7, 3));

    MoveAxisTo(block, Axis::Y, 0, 0.5f);
    Step(30);
    EXPECT_NEAR(block.position().y, 0, 1e-4f);
    // World round trips under a turned parent carry float rounding at this size.
    EXPECT_NEAR(block.localPosition().x, -800, 0.01f);
}

TEST_F(TransformTweenTest, EulerAnglesTurnAsFarAsTheirNumbersSay) {
    // 0 -> 360 is a whole turn; a shortest-way rotation would not move at all.
    LocalRotateTo(block, {0, 360, 0}, 1).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(block.localEulerAngles().y, 180, 1e-3f);
    Step(15);
    EXPECT_NEAR(block.localEulerAngles().y, 270, 1e-3f);
    Step(15);
    EXPECT_THAT(block.localRotation(), QuatNear(Quat::Identity(), 1e-6f));
}

TEST_F(TransformTweenTest, WorldRotationIsReachedUnderATurnedParent) {
    RotateTo(block, {0, 45, 0}, 0.5f);
    Step(30);
    EXPECT_THAT(block.rotation(), QuatNear(Quat::Euler(0, 45, 0), 1e-6f));
    EXPECT_NEAR(block.localEulerAngles().y, 315, 1e-3f);
}

TEST_F(TransformTweenTest, ScaleTweensTheLocalScaleFromWhereverItIs) {
    // A coin grows from nothing to its size.
    block.SetLocalScale({});
    ScaleTo(block, {30, 30, 30}, 0.4f).SetEase(Ease::OutBack);
    Step(12);
    EXPECT_GT(block.localScale().x, 30) << "out-back passes its end";
    Step(12);
    EXPECT_EQ(block.localScale(), Vec3(30, 30, 30));
}

}  // namespace
}  // namespace engine
