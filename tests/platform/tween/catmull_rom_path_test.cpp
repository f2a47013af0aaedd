/*
 * Checks a Catmull-Rom curve sampled by a t from 0 to 1, where each section between neighbouring
 * points takes an equal share of t whatever its length. The tests compare positions with the input
 * points, then tie TangentAt to PositionAt through a numeric slope. Degenerate point lists and a t
 * outside the range come last. Each test builds its own path, so their order does not matter.
 */
#include "platform/tween/catmull_rom_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

using tween_test::Vec3Near;

// The legs are 1, 3, about 3.16 and 0.5 long, so a path that shared t out by length would miss
// these points at k / 4.
const std::vector<Vec3> kBends = {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {-2, 1, 3}, {-2, 1, 3.5f}};

TEST(CatmullRomPathTest, PassesEveryPointAtEqualShares) {
    CatmullRomPath path(kBends);
    ASSERT_EQ(path.sectionCount(), 4u);
    for (std::size_t k = 0; k < kBends.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_THAT(path.PositionAt(static_cast<float>(k) / 4), Vec3Near(kBends[k], 1e-5f));
    }
    EXPECT_EQ(path.PositionAt(1), kBends.back());
    EXPECT_EQ(path.PositionAt(0), kBends.front());
}

TEST(CatmullRomPathTest, ExtrapolatedEndsKeepEvenlySpacedStraightPointsStraightAndEven) {
    // Repeating the end points instead would slow the curve down at both ends.
    CatmullRomPath path({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    for (float t : {0.05f, 0.25f, 0.4f, 0.6f, 0.9f})
        EXPECT_THAT(path.PositionAt(t), Vec3Near(Vec3(4 * t, 0, 0), 1e-5f));
    // Two sections, so the tangent is the leg (2, 0, 0) times 2; with repeated end points it would
    // be half that.
    EXPECT_THAT(path.TangentAt(0), Vec3Near(Vec3(4, 0, 0), 1e-5f));
    EXPECT_THAT(path.TangentAt(1), Vec3Near(Vec3(4, 0, 0), 1e-5f));
}

TEST(CatmullRomPathTest, EndTangentsPointAlongTheFirstAndLastLegs) {
    CatmullRomPath path(kBends);
    // Per unit of t: the leg's vector times the number of sections.
    EXPECT_THAT(path.TangentAt(0), Vec3Near((kBends[1] - kBends[0]) * 4.0f, 1e-5f));
    EXPECT_THAT(path.TangentAt(1), Vec3Near((kBends[4] - kBends[3]) * 4.0f, 1e-5f));
}

TEST(CatmullRomPathTest, TangentIsTheRateOfChangeOfThePosition) {
    CatmullRomPath path(kBends);
    const float h = 1e-3f;
    for (float t : {0.1f, 0.3f, 0.55f, 0.8f, 0.95f}) {
        SCOPED_TRACE(t);
        // Central difference: h is small enough to follow the curve, yet large enough that float
        // rounding stays well under the tolerance.
        Vec3 slope = (path.PositionAt(t + h) - path.PositionAt(t - h)) / (2 * h);
        EXPECT_THAT(path.TangentAt(t), Vec3Near(slope, 0.02f));
    }
}

TEST(CatmullRomPathTest, DegenerateAndOutOfRangeInputs) {
    CatmullRomPath single({{3, 4, 5}});
    EXPECT_EQ(single.sectionCount(), 0u);
    EXPECT_EQ(single.PositionAt(0.5f), Vec3(3, 4, 5));
    EXPECT_EQ(single.TangentAt(0.5f), Vec3());
    CatmullRomPath none({});
    EXPECT_EQ(none.PositionAt(0.5f), Vec3());
    EXPECT_EQ(none.TangentAt(0.5f), Vec3());
    CatmullRomPath path(kBends);
    EXPECT_EQ(path.PositionAt(-2), kBends.front());
    EXPECT_EQ(path.PositionAt(9), kBends.back());
    EXPECT_THAT(path.TangentAt(9), Vec3Near(path.TangentAt(1), 1e-6f));
}

}  // namespace
}  // namespace engine
