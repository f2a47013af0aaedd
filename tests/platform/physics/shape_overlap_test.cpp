/*
 * Checks the overlap test for boxes and balls on bare shapes, with no scene or engine. One table
 * pairs near misses with near hits, so that a small error in an axis, a radius or a corner
 * distance flips a result. Shapes that just touch count as overlapping.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/shapes.h"

namespace engine {
namespace {

// Turns the three unit axes by the rotation, which keeps them unit length and square to each
// other; sizes are halves, so 0.5 makes a box 1 wide.
OrientedBox MakeBox(Vec3 center, Vec3 halfSize, Vec3 euler = {}) {
    Quat q = Quat::Euler(euler);
    return {center, {q * Vec3::Right(), q * Vec3::Up(), q * Vec3::Forward()}, halfSize};
}

struct Case {
    const char* what;
    Shape a, b;
    bool overlap;
};

TEST(ShapeOverlapTest, PairsOfShapes) {
    const Vec3 half{0.5f, 0.5f, 0.5f};
    // Turned boxes are compared along the diagonal: centres 0.75 * 1.414 = 1.06 apart exceed the
    // two halves' sum of 1, while 0.65 gives 0.92. Each rod reaches 0.1 * 1.414 = 0.141 in y, so
    // 0.3 parts them and 0.26 does not. The corner is 0.3 * 1.414 = 0.424 from the ball's centre,
    // between the radii 0.4 and 0.45.
    const std::vector<Case> cases = {
        {"boxes sharing space", MakeBox({}, half), MakeBox({0.8f, 0.2f, 0}, half), true},
        {"boxes apart along x", MakeBox({}, half), MakeBox({1.1f, 0, 0}, half), false},
        {"boxes face to face", MakeBox({}, half), MakeBox({1, 0, 0}, half), true},
        {"box inside box", MakeBox({}, {3, 3, 3}), MakeBox({1, 1, 1}, half, {10, 20, 30}), true},
        // Both turned 45 about y: their bounds overlap, a face of one separates them.
        {"turned boxes, bounds only", MakeBox({}, half, {0, 45, 0}), MakeBox({0.75f, 0, 0.75f}, half, {0, 45, 0}),
         false},
        {"turned boxes meeting", MakeBox({}, half, {0, 45, 0}), MakeBox({0.65f, 0, 0.65f}, half, {0, 45, 0}), true},
        // Two thin rods on skew lines, each turned about its length: only the cross product of
        // their lengths (here y) separates them; no face of either does.
        {"skew rods apart", MakeBox({}, {2, 0.1f, 0.1f}, {45, 0, 0}), MakeBox({0, 0.3f, 0}, {0.1f, 0.1f, 2}, {0, 0, 45}),
         false},
        {"skew rods crossing", MakeBox({}, {2, 0.1f, 0.1f}, {45, 0, 0}),
         MakeBox({0, 0.26f, 0}, {0.1f, 0.1f, 2}, {0, 0, 45}), true},
        {"ball beyond a corner", MakeBox({}, half), Sphere{{0.8f, 0.8f, 0}, 0.4f}, false},
        {"ball touching a corner", MakeBox({}, half), Sphere{{0.8f, 0.8f, 0}, 0.45f}, true},
        {"ball inside a box", Sphere{{0.1f, 0, 0}, 0.1f}, MakeBox({}, half), true},
        {"ball beyond a turned box's edge", MakeBox({}, half, {0, 45, 0}), Sphere{{0.9f, 0, 0}, 0.1f}, false},
        {"ball on a turned box's edge", MakeBox({}, half, {0, 45, 0}), Sphere{{0.9f, 0, 0}, 0.25f}, true},
        {"balls touching", Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}, true},
        {"balls apart", Sphere{{0, 0, 0}, 0.99f}, Sphere{{2, 0, 0}, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlap) << c.what;
        // The order of the arguments must not matter, also for mixed pairs.
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

}  // namespace
}  // namespace engine
