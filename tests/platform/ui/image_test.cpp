/*
 * Checks the value limits of images and texts, the outline of a partly filled image, and the
 * rectangle a sprite is drawn in. Fill outlines are polygons in a unit square with y pointing up.
 * Each is judged by its signed area, which gives size and winding, and by its last vertex, which
 * tells apart fills of equal area from different sides.
 */
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/ui/image_shape.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

TEST(Image, FillAmountAndAlphaStayInRange) {
    struct Case {
        float in, out;
    };
    // NaN compares false with everything, so a plain min/max clamp could let it through; here it
    // must become 0.
    const Case cases[] = {{0.3f, 0.3f}, {-1, 0}, {2, 1}, {1, 1}, {0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        Image image;
        image.SetFillAmount(c.in);
        EXPECT_EQ(image.fillAmount(), c.out) << c.in;
        Text text;
        text.SetAlpha(c.in);
        EXPECT_EQ(text.alpha(), c.out) << c.in;
        EXPECT_EQ(text.color.r, 1);
    }
}

// Shoelace formula: the cross products of neighbouring vertices sum to twice the area, positive
// for counter-clockwise order. The modulo joins the last vertex to the first to close the outline.
float Area(const std::vector<Vec2>& fan) {
    float twice = 0;
    for (std::size_t i = 0; i < fan.size(); ++i) {
        Vec2 a = fan[i], b = fan[(i + 1) % fan.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

struct FillCase {
    std::string name;
    Image::FillMethod method;
    Image::FillOrigin origin;
    bool clockwise;
    float amount;
    // Signed area: positive when the region runs counter-clockwise.
    float area;
    // The final vertex of the region. For a partial ring it is where the sweep stops.
    Vec2 last;
};
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, ShowsThePartOfTheImageThatIsFilled) {
    const FillCase& c = GetParam();
    Image image;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    auto region = FillRegion(image);
    // Checked first and fatally, because back() on an empty region is undefined.
    ASSERT_FALSE(region.empty());
    EXPECT_NEAR(Area(region), c.area, 1e-5f);
    EXPECT_NEAR(region.back().x, c.last.x, 1e-5f);
    EXPECT_NEAR(region.back().y, c.last.y, 1e-5f);
    for (Vec2 p : region) {
        EXPECT_GE(p.x, -1e-6f);
        EXPECT_LE(p.x, 1 + 1e-6f);
        EXPECT_GE(p.y, -1e-6f);
        EXPECT_LE(p.y, 1 + 1e-6f);
    }
}

using M = Image::FillMethod;
using O = Image::FillOrigin;
INSTANTIATE_TEST_SUITE_P(
    Methods, Fill,
    ::testing::Values(FillCase{"NoFillShowsAll", M::None, O::Bottom, true, 0.2f, 1, {0, 1}},
                      FillCase{"FromTheLeft", M::Horizontal, O::Left, true, 0.4f, 0.4f, {0, 1}},
                      FillCase{"FromTheRight", M::Horizontal, O::Right, true, 0.25f, 0.25f, {0.75f, 1}},
                      FillCase{"FromTheBottom", M::Vertical, O::Bottom, true, 0.5f, 0.5f, {0, 0.5f}},
                      FillCase{"FromTheTop", M::Vertical, O::Top, true, 0.5f, 0.5f, {0, 1}},
                      FillCase{"RingEighthClockwise", M::Radial360, O::Bottom, true, 0.125f, -0.125f, {0, 0}},
                      FillCase{"RingQuarterClockwise", M::Radial360, O::Bottom, true, 0.25f, -0.25f, {0, 0.5f}},
                      FillCase{"RingThreeQuartersClockwise", M::Radial360, O::Top, true, 0.75f, -0.75f, {0, 0.5f}},
                      FillCase{"RingHalfCounterClockwise", M::Radial360, O::Left, false, 0.5f, 0.5f, {1, 0.5f}},
                      FillCase{"RingSliverFromTheRight",
                               M::Radial360,
                               O::Right,
                               false,
                               0.0625f,
                               0.5f * 0.5f * 0.5f * std::tan(22.5f * 3.14159265f / 180),
                               {1, 0.5f + 0.5f * std::tan(22.5f * 3.14159265f / 180)}},
                      FillCase{"FullRing", M::Radial360, O::Bottom, true, 1, 1, {0, 1}}),
    [](const auto& param) { return param.param.name; });

// Zero fill gives no vertices at all, not a flat polygon, so it cannot be a case of the suite
// above.
TEST(Fill, EmptyFillShowsNothing) {
    Image image;
    image.fillMethod = Image::FillMethod::Radial360;
    image.SetFillAmount(0);
    EXPECT_TRUE(FillRegion(image).empty());
}

TEST(Image, PreserveAspectFitsTheSpriteInTheMiddle) {
    Image image;
    Rect r{{0, 0}, {200, 100}};
    EXPECT_EQ(DrawnRect(image, r, 1), r);
    image.preserveAspect = true;
    // Aspect is width over height. At 1 the height limits the sprite to 100 × 100, leaving 50 on
    // each side; at 4 the width limits it to 200 × 50, leaving 25 above and below. An aspect of 0
    // is unusable and keeps the full rectangle.
    EXPECT_EQ(DrawnRect(image, r, 1), (Rect{{50, 0}, {150, 100}}));
    EXPECT_EQ(DrawnRect(image, r, 4), (Rect{{0, 25}, {200, 75}}));
    EXPECT_EQ(DrawnRect(image, r, 0), r);
}

}  // namespace
}  // namespace engine
