/*
 * Checks the star and the gate by where their vertices end up in space. The gate's lane is a box
 * as high as the tallest vehicle, and the same arm mesh is tried in it closed and then turned open
 * about its pivot. A taller vehicle therefore tightens the gate test without any edit here.
 */
#include <gtest/gtest.h>

#include "content/art/gate_art.h"
#include "content/art/mesh_checks.h"
#include "content/art/star_art.h"
#include "content/art/vehicle_art.h"

namespace content::art {
namespace {

using engine::Quat;
using engine::Vec3;
using testing::BoundsOf;

TEST(StarArt, AStarHoversOverItsBlockFacingTheCameraAbove) {
    auto mesh = StarMesh();
    ASSERT_TRUE(testing::IsDrawable(*mesh));
    auto b = BoundsOf(*mesh);
    EXPECT_GT(b.min.y, 0.0f) << "clear of the road";
    EXPECT_NEAR((b.min.y + b.max.y) / 2, kStarCenterHeight, 0.05f);
    EXPECT_NEAR(b.min.x + b.max.x, 0, 1e-4f) << "centred on the y axis it spins about";
    // Seen from above it shows most of its face, not its edge.
    EXPECT_GT(b.size().z, 0.6f * b.size().x);
    // Depth above 0.6 of the width, with height below depth, pins the star to a lean nearer lying
    // flat than standing upright.
    EXPECT_LT(b.size().y, b.size().z);
    double upward = 0;
    // The absolute value counts front and back faces alike, which would otherwise cancel out.
    for (Vec3 n : mesh->normals) upward += std::abs(n.y);
    EXPECT_GT(upward / static_cast<double>(mesh->normals.size()), 0.5) << "its faces look up";
    EXPECT_EQ(StarMesh(), mesh);
}

// The tallest vehicle, so a lifted arm must be clear of it.
float TallestVehicle() {
    float tallest = 0;
    for (int i = 0; i < VehicleCount(); ++i) tallest = std::max(tallest, BoundsOf(*VehicleMesh(i)).max.y);
    return tallest;
}

TEST(GateArt, TheClosedArmBarsTheLaneAndTheOpenArmLeavesItFree) {
    ASSERT_TRUE(testing::IsDrawable(*GatePostsMesh()));
    ASSERT_TRUE(testing::IsDrawable(*GateArmMesh()));
    const float laneHalf = 0.25f;
    const float tallest = TallestVehicle();
    auto inLane = [&](Vec3 p) { return std::abs(p.x) < laneHalf && p.y < tallest; };

    for (Vec3 p : GatePostsMesh()->positions) EXPECT_FALSE(inLane(p)) << "a post stands in the lane at x " << p.x;
    int barring = 0;
    // Arm vertices are relative to the pivot, so the closed arm only needs moving there.
    for (Vec3 p : GateArmMesh()->positions) barring += inLane(GateArmPivot() + p) ? 1 : 0;
    EXPECT_GT(barring, 0) << "the closed arm crosses the lane";

    Quat open = Quat::Euler(0, 0, kGateOpenDegrees);
    for (Vec3 p : GateArmMesh()->positions) {
        // The turn comes before the move, so the arm swings about its pivot and not about the
        // world's origin.
        Vec3 world = GateArmPivot() + open * p;
        EXPECT_FALSE(inLane(world)) << "the open arm still reaches (" << world.x << ", " << world.y << ")";
    }
}

}  // namespace
}  // namespace content::art
