/*
 * Holds the decoration meshes to the space above a block: each must rest on the block's top, stay
 * low and narrow, and have its own look. DecorationNames draws the names from the catalogue, so
 * both tests follow it as it grows, and an unknown name must still give something drawable.
 */
#include "content/art/decoration_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/mesh_checks.h"
#include "content/art/palette.h"
#include "levels/tile_catalogue.h"

namespace content::art {
namespace {

using testing::BoundsOf;

// The views own no text, so they are valid only while the characters behind t.name are.
std::vector<std::string_view> DecorationNames() {
    std::vector<std::string_view> out;
    for (const auto& t : levels::tileCatalogue())
        if (t.kind == levels::TemplateKind::decoration) out.push_back(t.name);
    return out;
}

TEST(DecorationArt, EveryDecorationStandsOnItsBlockWithinTheCell) {
    auto names = DecorationNames();
    ASSERT_FALSE(names.empty());
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        auto mesh = DecorationMesh(name);
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(testing::IsDrawable(*mesh));
        auto b = BoundsOf(*mesh);
        // Placed kDecorationLift above road level, it reaches down to the block's top (round
        // bottoms sink in a little, as a snowman does).
        EXPECT_NEAR(b.min.y, -kDecorationLift, 0.03f);
        EXPECT_GT(b.max.y, 0.0f);
        EXPECT_LT(b.max.y, 1.0f);
        // Tighter than the 0.5 allowed to blocks, which keeps a decoration from overhanging its
        // cell.
        for (float extent : {b.min.x, b.max.x, b.min.z, b.max.z}) EXPECT_LT(std::abs(extent), 0.45f);
        for (engine::Color c : mesh->colors) ASSERT_NE(c, palette::kMissing);
        // The same pointer is expected, so a second call must not build another mesh, even an
        // equal one.
        EXPECT_EQ(DecorationMesh(name), mesh);
    }
}

TEST(DecorationArt, DecorationsDifferFromEachOtherAndUnknownNamesShowMagenta) {
    auto names = DecorationNames();
    // Starting j after i compares each pair once and never a mesh with itself.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(testing::SameGeometry(*DecorationMesh(names[i]), *DecorationMesh(names[j])))
                << names[i] << " and " << names[j];
    auto unknown = DecorationMesh("windmill");
    EXPECT_TRUE(testing::IsDrawable(*unknown));
    for (engine::Color c : unknown->colors) EXPECT_EQ(c, palette::kMissing);
}

}  // namespace
}  // namespace content::art
