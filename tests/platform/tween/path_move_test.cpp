// Path moves along a Catmull-Rom curve from where the object stands, optionally looking ahead.
#include <cmath>
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

using tween_test::TweenTest;
using tween_test::Vec3Near;

class PathMoveTest : public TweenTest {
protected:
    // Angle in degrees between where the block faces and the given travel, whose length drops out;
    // travel must not be zero. Facing +z while moving along +x gives a cosine of 0, so 90. The
    // clamp is needed because rounding can push the cosine past 1, where acos returns NaN.
    float DegreesOffTravel(Vec3 travel) const {
        float cosine = Dot(block.forward(), travel.Normalized());
        return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180 / 3.14159265f;
    }
};

// The legs from the origin are 2, 5 and about 3.16 long, so equal times per section cannot be
// mistaken for constant speed.
const std::vector<Vec3> kRoad = {{2, 0, 0}, {2, 0, 5}, {-1, 0, 6}};

TEST_F(PathMoveTest, PassesEveryWaypointWhenItsEqualShareOfTimeIsUp) {
    // From the car's own position, then three waypoints: three sections of 0.4 s each.
    bool done = false;
    PathMove(block, kRoad, 1.2f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    for (std::size_t k = 0; k < kRoad.size(); ++k) {
        Step(24);
        SCOPED_TRACE(k);
        EXPECT_THAT(block.position(), Vec3Near(kRoad[k], 1e-4f));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(block.position(), kRoad.back());
}

TEST_F(PathMoveTest, ObjectAlreadyOnTheFirstWaypointAddsNoSection) {
    // With the start point added as well there would be three sections of 24 frames, and frame 36
    // would fall in the middle of a leg instead of on kRoad[1].
    block.SetPosition(kRoad.front());
    PathMove(block, kRoad, 1.2f).SetEase(Ease::Linear);
    Step(36);
    EXPECT_THAT(block.position(), Vec3Near(kRoad[1], 1e-4f));
    Step(36);
    EXPECT_EQ(block.position(), kRoad[2]);
}

TEST_F(PathMoveTest, TheEaseAppliesToTheWholePath) {
    std::vector<Vec3> straight = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    PathMove(block, straight, 1).SetEase(Ease::OutQuad);
    Step(30);
    // Out-quad at half time is 0.75, and 0.75 of the 4 units is 3. Easing each section on its own
    // would give 2.
    EXPECT_THAT(block.position(), Vec3Near(Vec3(3, 0, 0), 1e-4f));
}

TEST_F(PathMoveTest, CurveStartsWhereTheObjectStandsWhenTheDelayEnds) {
    PathMove(block, kRoad, 1.2f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(10);
    // Moved during the 30-frame delay. A start point taken when the tween was made would have the
    // block jump back towards the origin once the delay ends.
    block.SetPosition({0, 3, 0});
    Step(20);
    EXPECT_THAT(block.position(), Vec3Near(Vec3(0, 3, 0), 1e-5f));
    Step(24);
    EXPECT_THAT(block.position(), Vec3Near(kRoad[0], 1e-4f));
}

TEST_F(PathMoveTest, LookingAheadFacesTheWayOfTravelAndEndsAlongTheLastLeg) {
    std::vector<Vec3> road = {{6, 0, 0}, {6, 0, 6}, {0, 0, 6}};
    PathMove(block, road, 5, {.lookAhead = true}).SetEase(Ease::Linear);
    Vec3 previous = block.position();
    float worst = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        Step();
        Vec3 travel = block.position() - previous;
        previous = block.position();
        // Once the first turn has settled the car looks where it goes, turns included.
        if (frame > 30) worst = std::max(worst, DegreesOffTravel(travel));
    }
    EXPECT_LT(worst, 15.0f);
    EXPECT_EQ(block.position(), road.back());
    // Very strict: a float cosine one step below 1 already means about 0.02 degrees, so no
    // smoothing lag may remain on the last frame.
    EXPECT_LT(DegreesOffTravel(road[2] - road[1]), 0.01f);
}

TEST_F(PathMoveTest, TurnsAreSmoothedOverTheGivenTime) {
    // The car faces +z and the road leaves along +x: a right-angle turn at the start.
    struct Case {
        float smoothing;
        float offAfterOneFrame;  // upper bound, or lower bound when smoothing
        bool smoothed;
    };
    // The bound switches sense with the flag: without smoothing the block must be within 1 degree
    // after one frame, with smoothing it must still be more than 60 or 80 degrees off.
    for (Case c : {Case{0, 1, false}, Case{0.2f, 60, true}, Case{0.5f, 80, true}}) {
        SCOPED_TRACE(c.smoothing);
        block.SetPosition({});
        block.SetRotation(Quat::Identity());
        std::vector<Vec3> straight = {{10, 0, 0}, {20, 0, 0}};
        PathMove(block, straight, 10, {.lookAhead = true, .turnSmoothing = c.smoothing}).SetEase(Ease::Linear);
        Step();
        float off = DegreesOffTravel({1, 0, 0});
        if (c.smoothed)
            EXPECT_GT(off, c.offAfterOneFrame);
        else
            EXPECT_LT(off, c.offAfterOneFrame);
        // Zero smoothing adds no frames here. For the others, 5 % of the 90-degree turn is 4.5,
        // just inside the limit of 5.
        Step(static_cast<int>(c.smoothing * 60));
        EXPECT_LT(DegreesOffTravel({1, 0, 0}), 5.0f) << "95 % of the turn is done in the smoothing time";
        // The 10 s move is far from done and would go on steering the block during the next case.
        KillTweensOf(block);
    }
}

TEST_F(PathMoveTest, WithoutLookAheadTheRotationIsLeftAlone) {
    // A turned start, so that a reset to the identity rotation would be noticed too.
    block.SetEulerAngles({0, 45, 0});
    Quat start = block.rotation();
    PathMove(block, kRoad, 1);
    Step(60);
    EXPECT_EQ(block.rotation(), start);
}

}  // namespace
}  // namespace engine
