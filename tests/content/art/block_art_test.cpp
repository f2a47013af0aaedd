/*
 * Measures the block meshes against the tile catalogue and the palette. BlockTemplates picks the
 * templates, BlockMesh gives the mesh for each name, and the helpers of mesh_checks.h report its
 * bounds, its drawability and the colour and height of its top at chosen points. Tests of size,
 * openings and distinctness run over the whole catalogue, while the others sample a straight, a
 * curve and the fallback for unknown names.
 */
#include "content/art/block_art.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/art/mesh_checks.h"
#include "content/art/palette.h"
#include "levels/tile_catalogue.h"

namespace content::art {
namespace {

using testing::BoundsOf;
using testing::IsDrawable;
using testing::TopSurfaceAt;

// Takes whatever is not a decoration, so a new kind of template in the catalogue is tested as a
// block without a change here.
std::vector<levels::TileTemplate> BlockTemplates() {
    std::vector<levels::TileTemplate> out;
    for (const auto& t : levels::tileCatalogue())
        if (t.kind != levels::TemplateKind::decoration) out.push_back(t);
    return out;
}

// Lane paint counts as road because a sample on an open side may land on a marking instead of
// asphalt.
bool IsRoadColour(engine::Color c) {
    return c == palette::kAsphalt || c == palette::kLaneWhite || c == palette::kLaneYellow;
}

TEST(BlockArt, EveryBlockOfTheCatalogueIsADrawableBlockUnderRoadLevel) {
    auto templates = BlockTemplates();
    ASSERT_FALSE(templates.empty());
    for (const auto& t : templates) {
        SCOPED_TRACE(std::string(t.name));
        auto mesh = BlockMesh(t.name);
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(IsDrawable(*mesh));
        auto b = BoundsOf(*mesh);
        // The top is road level (kerbs and tufts may stand a little proud), the body goes
        // half a unit down, and the footprint leaves the groove to cells 1.1 apart.
        EXPECT_NEAR(b.min.y, -kBlockDepth, 1e-4f);
        EXPECT_GE(b.max.y, -1e-4f);
        EXPECT_LE(b.max.y, 0.12f);
        // Checked besides the size, since a block of the right size could still be shifted past
        // half a unit from its origin.
        for (float extent : {b.min.x, b.max.x, b.min.z, b.max.z}) EXPECT_LE(std::abs(extent), 0.5f + 1e-4f);
        EXPECT_NEAR(b.size().x, kBlockSize, 1e-3f);
        EXPECT_NEAR(b.size().z, kBlockSize, 1e-3f);
        // An unknown name also yields a drawable mesh, so only the colour shows that a catalogue
        // name has no art of its own.
        for (engine::Color c : mesh->colors) ASSERT_NE(c, palette::kMissing);
        EXPECT_EQ(BlockMesh(t.name), mesh) << "blocks of one template share their mesh";
    }
}

TEST(BlockArt, RoadRunsOutThroughExactlyTheCataloguesOpenings) {
    for (const auto& t : BlockTemplates()) {
        SCOPED_TRACE(std::string(t.name));
        auto mesh = BlockMesh(t.name);
        for (levels::Direction d : levels::kAllDirections) {
            levels::Vec3 v = levels::unitVector(d);
            // 0.46 from the centre is just inside the block's edge, where a road must have arrived
            // if it leaves by that side.
            auto top = TopSurfaceAt(*mesh, v.x * 0.46f, v.z * 0.46f);
            ASSERT_TRUE(top.has_value()) << "no top at side " << levels::directionName(d);
            // An equality, so road colour on a closed side fails just as a missing road on an open
            // one does.
            EXPECT_EQ(IsRoadColour(top->color), t.openings.has(d)) << "side " << levels::directionName(d);
            if (t.openings.has(d)) {
                EXPECT_NEAR(top->y, 0, 0.005f) << "the road surface is at the origin's height";
            }
        }
    }
}

TEST(BlockArt, AStraightRoadHasItsLaneMarkingsAlongTheMiddle) {
    auto mesh = BlockMesh("road_straight");
    // The yellow line is dashed: z = 0.25 hits a dash, and the origin lies between two.
    auto middle = TopSurfaceAt(*mesh, 0, 0.25f);
    auto gap = TopSurfaceAt(*mesh, 0, 0);
    ASSERT_TRUE(middle && gap);
    EXPECT_EQ(middle->color, palette::kLaneYellow);
    EXPECT_EQ(gap->color, palette::kAsphalt);
    EXPECT_EQ(TopSurfaceAt(*mesh, 0.25f, 0.1f)->color, palette::kLaneWhite);
}

TEST(BlockArt, ACurveBendsRoundTheForwardRightCorner) {
    auto mesh = BlockMesh("road_curve");
    // On the quarter circle of radius 0.5 about (0.5, 0.5) there is road; in the far corner
    // and the near corner there is none.
    for (float degrees : {200.0f, 225.0f, 250.0f}) {
        float a = degrees * 3.14159265f / 180;
        // Samples lie at radius 0.45, slightly inside the circle: 225 degrees gives about (0.18,
        // 0.18).
        auto top = TopSurfaceAt(*mesh, 0.5f + 0.45f * std::cos(a), 0.5f + 0.45f * std::sin(a));
        ASSERT_TRUE(top);
        EXPECT_TRUE(IsRoadColour(top->color)) << degrees;
    }
    EXPECT_EQ(TopSurfaceAt(*mesh, -0.4f, -0.4f)->color, palette::kPavement);
    EXPECT_EQ(TopSurfaceAt(*mesh, 0.45f, 0.45f)->color, palette::kPavement);
}

TEST(BlockArt, AnUnknownNameGivesOneMagentaBlock) {
    auto unknown = BlockMesh("road_spiral");
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(IsDrawable(*unknown));
    for (engine::Color c : unknown->colors) EXPECT_EQ(c, palette::kMissing);
    // Compares pointers: unknown names share one mesh object.
    EXPECT_EQ(BlockMesh("no such thing"), unknown);
    EXPECT_EQ(BlockMesh(""), unknown);
}

TEST(BlockArt, DifferentTemplatesLookDifferent) {
    auto templates = BlockTemplates();
    for (std::size_t i = 0; i < templates.size(); ++i)
        for (std::size_t j = i + 1; j < templates.size(); ++j)
            EXPECT_FALSE(testing::SameGeometry(*BlockMesh(templates[i].name), *BlockMesh(templates[j].name)))
                << templates[i].name << " and " << templates[j].name;
}

}  // namespace
}  // namespace content::art
