/*
 * Checks that a polygon is cut into triangles that exactly fill it, and that signed area follows
 * the winding. The parameterised test runs once per named shape, takes index triples from
 * TriangulatePolygon and compares the sum of their doubled areas with that of the outline.
 */
#include "platform/render/polygon_triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

struct PolygonCase {
    std::string name;
    std::vector<Vec2> corners;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PolygonCase.
void PrintTo(const PolygonCase& c, std::ostream* os) {
    *os << c.name;
}

class Triangulation : public ::testing::TestWithParam<PolygonCase> {};

// n - 2 counter-clockwise triangles over the polygon's corners whose areas add up to the
// polygon's: no triangle sticks out of a notch (it would count area twice or invert).
TEST_P(Triangulation, CoversThePolygonWithCounterClockwiseTriangles) {
    const auto& poly = GetParam().corners;
    auto tris = TriangulatePolygon(poly);
    // The six corners of LShape must give 4 triangles, or 12 indices. Stopping on a mismatch keeps
    // the loop from reading past the end.
    ASSERT_EQ(tris.size(), 3 * (poly.size() - 2));
    float total = 0;
    for (std::size_t k = 0; k < tris.size(); k += 3) {
        std::vector<Vec2> t{poly.at(tris[k]), poly.at(tris[k + 1]), poly.at(tris[k + 2])};
        float a = TwiceSignedArea(t);
        // Zero is allowed because CornerOnAnEdge has three corners in a line, which can form a
        // triangle without area.
        EXPECT_GE(a, 0) << "triangle " << k / 3;
        total += a;
    }
    // ClockwiseSquare has a doubled area of -2 while its triangles add up to +2, hence the
    // absolute value.
    EXPECT_NEAR(total, std::abs(TwiceSignedArea(poly)), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Triangulation,
    ::testing::Values(
        PolygonCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}},
        PolygonCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        PolygonCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        PolygonCase{"Comb",
                    {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        PolygonCase{"CornerOnAnEdge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}},
        PolygonCase{"ArcOfARoad",
                    {{1, 0},
                     {2, 0},
                     {1.85f, 0.77f},
                     {1.41f, 1.41f},
                     {0.77f, 1.85f},
                     {0, 2},
                     {0, 1},
                     {0.38f, 0.92f},
                     {0.71f, 0.71f},
                     {0.92f, 0.38f}}}),
    [](const auto& param) { return param.param.name; });

TEST(Triangulation, SignedAreaFollowsWinding) {
    // The area is 2 x 3 = 6, so the doubled value is 12.
    std::vector<Vec2> ccw{{0, 0}, {2, 0}, {2, 3}, {0, 3}};
    EXPECT_FLOAT_EQ(TwiceSignedArea(ccw), 12);
    std::vector<Vec2> cw(ccw.rbegin(), ccw.rend());
    EXPECT_FLOAT_EQ(TwiceSignedArea(cw), -12);
    EXPECT_TRUE(TriangulatePolygon({{0, 0}, {1, 1}}).empty());
}

}  // namespace
}  // namespace engine
