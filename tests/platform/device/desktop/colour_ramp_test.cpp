#include "platform/device/desktop/colour_ramp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// `rows` of 4 pixels, row y's alpha given by `alpha(y)`, black.
std::vector<std::uint8_t> Rows(int rows, float (*alpha)(float)) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < 4; ++x)
            px.insert(px.end(), {0, 0, 0, static_cast<std::uint8_t>(std::lround(255 * alpha(static_cast<float>(y) / (rows - 1))))});
    return px;
}

TEST(VerticalRamp, APictureWithTwoColoursInARowHasNone) {
    std::vector<std::uint8_t> px = Rows(8, [](float t) { return t; });
    px[5 * 16 + 2 * 4] = 200;
    EXPECT_FALSE(VerticalRamp(4, 8, px).has_value());
    EXPECT_FALSE(VerticalRamp(4, 8, {1, 2, 3}).has_value()) << "fewer bytes than pixels";
}

// A plain picture is one band; a straight fade keeps its ends and the clamped edges; a curved
// one keeps enough stops that every row lies within a step of the lines between them.
TEST(VerticalRamp, KeepsTheFewestStopsThatHoldEveryRow) {
    auto plain = VerticalRamp(4, 8, Rows(8, [](float) { return 0.5f; }));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->size(), 2u);

    auto straight = VerticalRamp(4, 16, Rows(16, [](float t) { return t; }));
    ASSERT_TRUE(straight.has_value());
    ASSERT_EQ(straight->size(), 4u);
    EXPECT_FLOAT_EQ((*straight)[1].v, 0.5f / 16);
    EXPECT_FLOAT_EQ((*straight)[2].v, 1 - 0.5f / 16);
    EXPECT_FLOAT_EQ((*straight)[3].color.a, 1);

    constexpr int kRows = 128;
    const auto px = Rows(kRows, [](float t) { return 0.55f * t * t * (3 - 2 * t); });
    auto curved = VerticalRamp(4, kRows, px);
    ASSERT_TRUE(curved.has_value());
    EXPECT_LT(curved->size(), 20u);
    EXPECT_GT(curved->size(), 4u);
    for (int y = 0; y < kRows; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / kRows;
        std::size_t next = 1;
        while ((*curved)[next].v < v) ++next;
        const RampStop& a = (*curved)[next - 1];
        const RampStop& b = (*curved)[next];
        const float alpha = a.color.a + (b.color.a - a.color.a) * (v - a.v) / (b.v - a.v);
        EXPECT_NEAR(alpha, px[static_cast<std::size_t>(y) * 16 + 3] / 255.0f, 1.0f / 255 + 1e-6f) << "row " << y;
    }
}

}  // namespace
}  // namespace engine
