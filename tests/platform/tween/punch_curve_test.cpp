#include "platform/tween/punch_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct Shake {
    std::vector<float> peaks;  // signed extreme of each run between crossings of the start
    float lowest = 0;
    float highest = 0;
};

int SignOf(float v) {
    return (v > 0) - (v < 0);
}

// Cuts the curve into runs on one side of the start; touching the start ends a run.
Shake Sample(int vibrato, float elasticity) {
    Shake shake;
    float runPeak = 0;
    for (int i = 1; i < 100000; ++i) {
        float v = PunchOffset(i / 100000.0f, vibrato, elasticity);
        shake.lowest = std::min(shake.lowest, v);
        shake.highest = std::max(shake.highest, v);
        if (runPeak != 0 && SignOf(v) != SignOf(runPeak)) {
            shake.peaks.push_back(runPeak);
            runPeak = 0;
        }
        if (std::abs(v) > std::abs(runPeak)) runPeak = v;
    }
    if (runPeak != 0) shake.peaks.push_back(runPeak);
    return shake;
}

TEST(PunchCurveTest, StartsAndEndsOnTheStartValue) {
    for (int vibrato : {0, 1, 4, 10}) {
        EXPECT_EQ(PunchOffset(0, vibrato, 1), 0.0f);
        EXPECT_EQ(PunchOffset(1, vibrato, 1), 0.0f);
        EXPECT_EQ(PunchOffset(-0.5f, vibrato, 1), 0.0f);
        EXPECT_EQ(PunchOffset(1.5f, vibrato, 1), 0.0f);
    }
}

struct ShakeCase {
    int vibrato;
    float elasticity;
    std::size_t swings;  // runs on one side of the start
    float deepestBelow;  // how far the first swing back passes the start
};

TEST(PunchCurveTest, SwingsOutFullyThenBackByElasticityAndDiesAway) {
    const ShakeCase cases[] = {
        {1, 1.0f, 2, -0.5f},  // out, back past the start, home
        {1, 0.5f, 2, -0.25f},        {3, 1.0f, 6, -5.0f / 6},
        {10, 1.0f, 20, -19.0f / 20}, {0, 1.0f, 1, 0.0f},  // a single push out and back
        {3, 0.0f, 3, 0.0f},                               // no swing past the start at all
        {3, 2.0f, 6, -5.0f / 6},                          // elasticity is clamped to 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
        Shake shake = Sample(c.vibrato, c.elasticity);
        ASSERT_EQ(shake.peaks.size(), c.swings);
        EXPECT_NEAR(shake.peaks.front(), 1.0f, 1e-4f);
        EXPECT_NEAR(shake.lowest, c.deepestBelow, 1e-3f);
        EXPECT_LE(shake.highest, 1.0f);
        for (std::size_t i = 1; i < shake.peaks.size(); ++i)
            EXPECT_LT(std::abs(shake.peaks[i]), std::abs(shake.peaks[i - 1]) + 1e-6f) << "swing " << i;
    }
}

TEST(PunchCurveTest, HugeOrNegativeVibratoStaysBounded) {
    for (int vibrato : {INT_MAX, INT_MIN, -5}) {
        for (float u : {0.001f, 0.25f, 0.5f, 0.999f}) {
            float v = PunchOffset(u, vibrato, 1);
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_LE(std::abs(v), 1.0f);
        }
    }
}

}  // namespace
}  // namespace engine
