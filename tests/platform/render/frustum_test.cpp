/*
 * Checks which balls a view frustum keeps and which it drops. The frustum is built from a bare
 * projection matrix, so the centres are in eye space.
 */
#include "platform/render/frustum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(FrustumTest, KeepsBallsThatReachIntoTheViewAndDropsThoseWhollyOutside) {
    // Looking down -z from the origin, 90 degrees tall and wide, from 1 to 100 away.
    const Frustum view(Mat4::Perspective(90, 1, 1, 100));
    struct Case {
        std::string name;
        Vec3 centre;
        float radius;
        bool shows;
    };
    // At depth 10 the side plane stands at x = 10. A ball at x = 13 is (13 - 10) / 1.414 = 2.12
    // outside it, less than its radius 5, so it shows; at x = 30 the gap is 14.1.
    for (const Case& c : std::vector<Case>{
             {"straight ahead", {0, 0, -10}, 0.5f, true},
             {"behind the eye", {0, 0, 10}, 0.5f, false},
             {"beyond the far plane", {0, 0, -120}, 5, false},
             {"reaching over the far plane", {0, 0, -103}, 5, true},
             {"off to the right", {30, 0, -10}, 5, false},
             {"its edge over the right side", {13, 0, -10}, 5, true},
             {"below", {0, -30, -10}, 5, false},
             {"a big ball round the eye", {0, 0, 0}, 50, true},
         }) {
        EXPECT_EQ(view.MayShow(c.centre, c.radius), c.shows) << c.name;
    }
}

}  // namespace
}  // namespace engine
