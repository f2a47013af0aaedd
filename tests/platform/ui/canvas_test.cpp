/*
 * Checks how a canvas turns a screen size into a scale factor. Each case sets a reference
 * resolution and a match value on a bare Canvas, with no engine, and compares ScaleFactor with the
 * expected number. The match value moves the result from the width ratio at 0 to the height ratio
 * at 1.
 */
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

struct ScaleCase {
    std::string name;
    int width, height;
    float match;
    Vec2 reference;
    float scale;
};
// GoogleTest finds this by argument lookup and prints the case name in failures.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

// The blend is a weighted product of the ratios, not an average: twice the width with half the
// height gives 2^0.5 * 0.5^0.5 = 1, where an average would give 1.25.
TEST_P(CanvasScale, BlendsWidthAndHeightLogarithmically) {
    const ScaleCase& c = GetParam();
    Canvas canvas;
    canvas.referenceResolution = c.reference;
    canvas.matchWidthOrHeight = c.match;
    Screen screen{c.width, c.height};
    EXPECT_NEAR(canvas.ScaleFactor(screen), c.scale, 1e-5f);
}

// An empty screen scales to 0, while a reference with a zero side falls back to 1. A match of 7
// acts as 1 and follows the height, 3840 / 1920 = 2.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{"Reference", 1080, 1920, 0.5f, {1080, 1920}, 1},
                                           ScaleCase{"HalfSize", 540, 960, 0.5f, {1080, 1920}, 0.5f},
                                           ScaleCase{
                                               "TwiceAsWideEvenBlend", 2160, 1920, 0.5f, {1080, 1920}, std::sqrt(2.0f)},
                                           ScaleCase{"WideAndShortEvenBlend", 2160, 960, 0.5f, {1080, 1920}, 1},
                                           ScaleCase{"LandscapeDesktopEvenBlend", 1920, 1080, 0.5f, {1080, 1920}, 1},
                                           ScaleCase{"FollowWidth", 1080, 3840, 0, {1080, 1920}, 1},
                                           ScaleCase{"FollowHeight", 1080, 3840, 1, {1080, 1920}, 2},
                                           ScaleCase{"MatchBeyondOneCountsAsOne", 1080, 3840, 7, {1080, 1920}, 2},
                                           ScaleCase{"EmptyScreen", 0, 1920, 0.5f, {1080, 1920}, 0},
                                           ScaleCase{"UnusableReference", 1080, 1920, 0.5f, {0, 1920}, 1}),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace engine
