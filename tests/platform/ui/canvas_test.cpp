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

// Sized for the safe area: a tall screen whose bands leave exactly the reference keeps scale 1,
// and bands wider than the screen leave nothing to draw controls in.
TEST(CanvasScale, FollowsTheSafeArea) {
    Canvas canvas;
    EXPECT_NEAR(canvas.ScaleFactor(Screen{1080, 2080, {100, 60, 0, 0}}), 1, 1e-5f);
    EXPECT_NEAR(canvas.ScaleFactor(Screen{540, 960, {0, 0, 0, 0}}), 0.5f, 1e-5f);
    EXPECT_EQ(canvas.ScaleFactor(Screen{1080, 1920, {0, 0, 600, 600}}), 0);
}

// Expanding, the reference area always fits: a tall phone follows its width, a short screen
// its height, both within the safe area.
TEST(CanvasScale, ExpandFitsTheWholeReference) {
    Canvas canvas;
    canvas.expand = true;
    EXPECT_NEAR(canvas.ScaleFactor(Screen{412, 915}), 412.0f / 1080, 1e-6f);
    EXPECT_NEAR(canvas.ScaleFactor(Screen{768, 1024}), 1024.0f / 1920, 1e-6f);
    EXPECT_NEAR(canvas.ScaleFactor(Screen{360, 640, {47, 34, 0, 0}}), 559.0f / 1920, 1e-6f);
}

}  // namespace
}  // namespace engine
