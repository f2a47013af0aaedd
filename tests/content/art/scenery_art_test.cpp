/*
 * Checks the meshes drawn around a board: the frame sized from a cell count and a spacing, the
 * road strip cut to a length, and each theme's ground, scenery patches and colours. A mesh first
 * has to pass IsDrawable; then its bounds or raw vertex positions are measured against numbers
 * worked out in the test. WholeLand merges a theme's ground and patches, so that clearance and
 * height can be checked, and themes compared, on one mesh.
 */
#include "content/art/scenery_art.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content/art/block_art.h"
#include "content/art/mesh_checks.h"
#include "platform/render/mesh_builder.h"

namespace content::art {
namespace {

using testing::BoundsOf;

// The ground and every patch of scenery in one mesh.
engine::Mesh WholeLand(int theme) {
    // The builder is local, so each call merges afresh; two results can only be compared by
    // content, as SameGeometry does.
    engine::MeshBuilder b;
    b.AddMesh(*ThemeLand(theme).ground);
    for (const auto& patch : ThemeLand(theme).scenery) b.AddMesh(*patch);
    return b.mesh();
}

struct BoardCase {
    int cells;
    float space;
};

class BorderArt : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BorderArt, FramesTheBoardSixTenthsBeyondTheEdgeCellsAndStaysUnderTheRoad) {
    auto [cells, space] = GetParam();
    auto mesh = BorderMesh(cells, space);
    ASSERT_TRUE(testing::IsDrawable(*mesh));
    // The first cell sits at the origin and the rows run towards -z. For 3 cells at 1.1 the span
    // is 2.2, so the inner edge runs from -0.6 to 2.8 in x and from 0.6 back to -2.8 in z.
    float span = static_cast<float>(cells - 1) * space;
    float left = -0.6f, right = span + 0.6f, front = 0.6f, back = -span - 0.6f;
    auto b = BoundsOf(*mesh);
    EXPECT_LT(b.max.y, 0.0f) << "an approach road laid across it stays on top";
    EXPECT_NEAR(b.min.y, kLandLevel, 1e-4f) << "it stands on the land";
    bool touchesLeft = false, touchesBack = false;
    for (engine::Vec3 p : mesh->positions) {
        // Above the blocks' bottoms, nothing may stand inside the inner edge.
        if (p.y > -kBlockDepth + 1e-3f) {
            bool inside = p.x > left + 1e-3f && p.x < right - 1e-3f && p.z < front - 1e-3f && p.z > back + 1e-3f;
            EXPECT_FALSE(inside) << "frame at (" << p.x << ", " << p.y << ", " << p.z << ")";
            // Finding no vertex inside would also hold for a frame that is far too wide; these
            // flags prove that it reaches the left and back edges.
            touchesLeft |= std::abs(p.x - left) < 1e-3f;
            touchesBack |= std::abs(p.z - back) < 1e-3f;
        }
    }
    EXPECT_TRUE(touchesLeft && touchesBack) << "the frame's inner edge is where it should be";
    // This compares pointers, not geometry: asking again with the same arguments must hand back
    // the same mesh.
    EXPECT_EQ(BorderMesh(cells, space), mesh);
}

// The last case keeps 4 cells but widens the spacing, moving the span from 3.3 to 3.9, so a frame
// that ignored the spacing would fail.
INSTANTIATE_TEST_SUITE_P(Sizes, BorderArt,
                         ::testing::Values(BoardCase{3, 1.1f}, BoardCase{4, 1.1f}, BoardCase{5, 1.1f},
                                           BoardCase{4, 1.3f}));

TEST(BorderArtArguments, RefusesBoardsThatCannotExist) {
    EXPECT_THROW(BorderMesh(0, 1.1f), std::invalid_argument);
    EXPECT_THROW(BorderMesh(3, 0), std::invalid_argument);
    EXPECT_THROW(BorderMesh(3, -1), std::invalid_argument);
    EXPECT_THROW(RoadStripMesh(0), std::invalid_argument);
}

TEST(RoadStripArt, IsAsLongAsAskedAndAsWideAsABlock) {
    for (float length : {0.5f, 2.2f, 3.85f}) {
        auto mesh = RoadStripMesh(length);
        ASSERT_TRUE(testing::IsDrawable(*mesh));
        auto b = BoundsOf(*mesh);
        EXPECT_NEAR(b.size().z, length, 1e-4f);
        // The two ends cancel out only when the strip is centred on the origin: a length of 2.2
        // runs from -1.1 to 1.1.
        EXPECT_NEAR(b.min.z + b.max.z, 0, 1e-4f);
        EXPECT_NEAR(b.size().x, kBlockSize, 1e-4f);
        EXPECT_NEAR(b.min.y, -kBlockDepth, 1e-4f);
    }
}

TEST(ThemeArt, EachThemeHasItsOwnLandClearAroundTheBoardAndItsOwnSky) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        auto mesh = std::make_shared<const engine::Mesh>(WholeLand(theme));
        ASSERT_TRUE(testing::IsDrawable(*mesh));
        // Patches, so the camera's view can leave most of them out.
        EXPECT_GT(ThemeLand(theme).scenery.size(), 4u);
        for (const auto& patch : ThemeLand(theme).scenery) EXPECT_TRUE(testing::IsDrawable(*patch));
        float highest = 0;
        for (engine::Vec3 p : mesh->positions) {
            // The clear area is a disc around the origin: a vertex at (3, 4) is 5 away and must
            // stay low, one at (5, 5) is about 7.07 away and may rise.
            if (std::hypot(p.x, p.z) < 6.5f) {
                EXPECT_LT(p.y, 0.05f) << "something stands at (" << p.x << ", " << p.z << ")";
            }
            highest = std::max(highest, p.y);
        }
        EXPECT_GT(highest, 1.0f) << "hills, trees or dunes further out";
        // The game shows the flat ground as its background: what lies under it would show.
        for (const auto& patch : ThemeLand(theme).scenery)
            for (engine::Vec3 p : patch->positions) ASSERT_GE(p.y, 0.0f) << "under the ground at (" << p.x << ", " << p.z << ")";
        // Starting after the current theme compares each pair once and never a theme with itself.
        for (int other = theme + 1; other < kThemeCount; ++other) {
            EXPECT_FALSE(testing::SameGeometry(*mesh, WholeLand(other)));
            EXPECT_NE(SkyColor(theme), SkyColor(other));
            EXPECT_NE(GroundColor(theme), GroundColor(other));
        }
    }
    EXPECT_THROW(ThemeLand(kThemeCount), std::out_of_range);
    EXPECT_THROW(ThemeLand(-1), std::out_of_range);
    EXPECT_THROW(SkyColor(kThemeCount), std::out_of_range);
    EXPECT_THROW(GroundColor(kThemeCount), std::out_of_range);
}

}  // namespace
}  // namespace content::art
