/*
 * Pins down the easing curves as plain mappings from progress to eased value. Loops over one table
 * check what the curves share: exact ends, clamping, and no jump just inside the ends. A second
 * table holds worked values for single curves, and dense sampling measures how far the back and
 * spring curves leave the range from 0 to 1.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Kept by hand: a curve left out here is skipped by the loops over this table without any failure.
constexpr Ease kAllEases[] = {
    Ease::Linear,      Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,  Ease::OutCubic,
    Ease::InOutCubic,  Ease::InSine,    Ease::OutSine,    Ease::InOutSine, Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InBack,    Ease::OutBack,    Ease::InOutBack, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce, Ease::InElastic, Ease::OutElastic, Ease::Spring,
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndRunsIntoItsEnds) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The exact check matters for InExpo: 2^(10t - 10) gives 1/1024 at t = 0, so the formula
        // alone would not return 0.
        EXPECT_EQ(EaseValue(ease, 0), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1), 1.0f);
        // The formulas themselves meet the ends: no jump just inside them.
        EXPECT_NEAR(EaseValue(ease, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(EaseValue(ease, 1 - 1e-4f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, ProgressOutsideZeroToOneIsClamped) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EaseValue(ease, -3), 0.0f);
        EXPECT_EQ(EaseValue(ease, 7), 1.0f);
        // NaN fails every ordered comparison, so a plain clamp would let it through; it has to
        // come out as 0.
        EXPECT_EQ(EaseValue(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

struct KnownPoint {
    Ease ease;
    float t;
    float expected;
};

// In curves mirror out curves, In(t) = 1 - Out(1 - t): InBounce at 0.5 is 1 - 0.765625 = 0.234375.
// OutBounce has a point on each of its first two arcs; at 0.2 it is 7.5625 * 0.04 = 0.3025.
TEST(EaseTest, KnownPointsOfTheCurves) {
    const KnownPoint points[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        // The pop-up spring: (sin(t*pi*(0.2 + 2.5 t^3)) * (1 - t)^2.2 + t) * (1 + 1.2 (1 - t)).
        {Ease::Spring, 0.25f, 0.6633367f},
        {Ease::Spring, 0.5f, 1.0510158f},
        {Ease::Spring, 0.75f, 0.9863451f},
        {Ease::Spring, 0.9f, 1.0042181f},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(p.ease) << " at " << p.t);
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f);
    }
}

TEST(EaseTest, InOutCurvesPassTheMiddleAtHalfTime) {
    for (Ease ease :
         {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::InOutExpo, Ease::InOutBack, Ease::InOutBounce}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-6f);
    }
}

// Takes the highest of 10001 even samples, both ends included, so a peak between two samples reads
// slightly low.
float PeakOf(Ease ease) {
    float peak = 0;
    for (int i = 0; i <= 10000; ++i) peak = std::max(peak, EaseValue(ease, i / 10000.0f));
    return peak;
}

TEST(EaseTest, OutBackOvershootsByTenPercentAndSpringOvershootsThenSettles) {
    EXPECT_NEAR(PeakOf(Ease::OutBack), 1.1f, 1e-3f);
    EXPECT_GT(PeakOf(Ease::Spring), 1.04f);
    // By the spring formula this is about 0.98 * 1.024 = 1.0035; the sine term has almost died
    // out.
    EXPECT_NEAR(EaseValue(Ease::Spring, 0.98f), 1.0f, 0.03f);
}

TEST(EaseTest, InBackPullsBackBeforeItGoes) {
    float lowest = 0;
    for (int i = 0; i <= 1000; ++i) lowest = std::min(lowest, EaseValue(Ease::InBack, i / 1000.0f));
    // The mirror image of OutBack's peak: 1 - 1.1 = -0.1.
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
}

}  // namespace
}  // namespace engine
