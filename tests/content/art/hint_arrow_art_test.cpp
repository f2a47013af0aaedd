#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/art/hint_arrow_art.h"

namespace {

// The tutorial turns each arrow so that its forward (+z) is the way the block slides: the drawn
// shape must point that way, its head's wide barbs in front and its tip the foremost point.
TEST(HintArrowArt, TheArrowPointsForward) {
    const auto mesh = content::art::HintArrowMesh();
    float widestFront = 0, widestBack = 0, foremost = -1e9f, hindmost = 1e9f;
    for (const engine::Vec3& p : mesh->positions) {
        float& widest = p.z > 0 ? widestFront : widestBack;
        widest = std::max(widest, std::fabs(p.x));
        foremost = std::max(foremost, p.z);
        hindmost = std::min(hindmost, p.z);
    }
    EXPECT_GT(widestFront, 1.5f * widestBack) << "the head is in front, the shaft behind";
    EXPECT_GT(foremost, 0.3f);
    EXPECT_LT(hindmost, -0.3f);
    for (const engine::Vec3& p : mesh->positions) {
        if (p.z > foremost - 1e-4f) {
            EXPECT_LT(std::fabs(p.x), 0.02f) << "the foremost point is the tip";
        }
    }
}

}  // namespace
