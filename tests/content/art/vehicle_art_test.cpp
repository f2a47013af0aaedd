/*
 * Runs the same measurements over each vehicle in the garage, so a newly added one is checked
 * without touching the tests. Size and placement limits keep a vehicle inside the lane, and the
 * light and exhaust points are tested against the bounds of the mesh they belong to.
 */
#include "content/art/vehicle_art.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "content/art/mesh_checks.h"

namespace content::art {
namespace {

using testing::BoundsOf;

// The bounds are widened by the margin on each side and the limits themselves count as inside, so
// a lamp or pipe may stick out slightly.
bool Within(engine::Vec3 p, const testing::Bounds& b, float margin) {
    return p.x >= b.min.x - margin && p.x <= b.max.x + margin && p.y >= b.min.y - margin && p.y <= b.max.y + margin &&
           p.z >= b.min.z - margin && p.z <= b.max.z + margin;
}

TEST(VehicleArt, TheGarageHasAtLeastFifteenNamedVehicles) {
    ASSERT_GE(VehicleCount(), 15);
    std::set<std::string_view> names;
    for (int i = 0; i < VehicleCount(); ++i) {
        EXPECT_FALSE(VehicleName(i).empty());
        names.insert(VehicleName(i));
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(VehicleCount())) << "names are unique";
}

TEST(VehicleArt, EveryVehicleStandsOnTheRoadInsideTheLaneFacingForward) {
    for (int i = 0; i < VehicleCount(); ++i) {
        SCOPED_TRACE(std::string(VehicleName(i)));
        auto mesh = VehicleMesh(i);
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(testing::IsDrawable(*mesh));
        auto b = BoundsOf(*mesh);
        EXPECT_NEAR(b.min.y, 0, 2e-3f) << "wheels on the road";
        EXPECT_LE(b.max.y, 0.7f);
        // The road is 0.6 wide and the gate posts stand 0.84 apart.
        EXPECT_LE(b.size().x, 0.5f);
        EXPECT_GE(b.size().x, 0.4f);
        // The sum of both ends is twice the offset of the middle, so 0.01 allows a vehicle to sit
        // 0.005 off centre.
        EXPECT_NEAR(b.min.x + b.max.x, 0, 0.01f) << "centred across";
        EXPECT_GE(b.size().z, 0.7f);
        EXPECT_LE(b.size().z, 0.95f);
        EXPECT_LT(std::abs(b.min.z + b.max.z), 0.1f) << "centred along";
        EXPECT_GT(VehicleLightOffset(i).z, 0.25f) << "the light is at the front";
        EXPECT_TRUE(Within(VehicleLightOffset(i), b, 0.06f));
        EXPECT_TRUE(Within(VehicleExhaustOffset(i), b, 0.03f));
    }
}

TEST(VehicleArt, VehiclesAreAllDifferent) {
    // Each pair is compared once; 15 vehicles make 105 comparisons.
    for (int i = 0; i < VehicleCount(); ++i)
        for (int j = i + 1; j < VehicleCount(); ++j)
            EXPECT_FALSE(testing::SameGeometry(*VehicleMesh(i), *VehicleMesh(j)))
                << VehicleName(i) << " and " << VehicleName(j);
}

TEST(VehicleArt, AskingForAVehicleThatDoesNotExistThrows) {
    // Covers one below the first index, one past the last and a value far outside.
    for (int bad : {-1, VehicleCount(), 1000}) {
        EXPECT_THROW(VehicleMesh(bad), std::out_of_range);
        EXPECT_THROW(VehicleName(bad), std::out_of_range);
        EXPECT_THROW(VehicleLightOffset(bad), std::out_of_range);
        EXPECT_THROW(VehicleExhaustOffset(bad), std::out_of_range);
    }
    // A repeated request must return the same mesh object, not an equal copy.
    EXPECT_EQ(VehicleMesh(0), VehicleMesh(0));
}

}  // namespace
}  // namespace content::art
