/*
 * Checks the 4x4 matrix type: storage order, placing points, products, inverses and the two
 * projections. Results are compared with scene objects, with the identity or with points worked
 * out by hand. Projections take an eye space that looks down -z to a cube from -1 to 1.
 */
#include "platform/render/mat4.h"

#include <cmath>
#include <vector>

#include "expect_near.h"
#include "platform/core/engine.h"

namespace engine::testing {
namespace {

void ExpectIdentity(const Mat4& m, float tolerance = 1e-4f) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(m(row, col), row == col ? 1.0f : 0.0f, tolerance) << row << "," << col;
}

struct Pose {
    Vec3 position, euler, scale;
};
// Plain, turned, unevenly scaled and mirrored poses, shared by the placement and inverse tests.
const std::vector<Pose> kPoses = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{3, -2, 7}, {0, 90, 0}, {1, 1, 1}},
    {{-1, 4, 0.5f}, {30, 45, 60}, {2, 0.5f, 3}},
    {{10, 0, -10}, {80, 200, 10}, {-1, 1, 2}},
};

TEST(Mat4Test, LayoutIsColumnMajorWithTheTranslationLast) {
    Mat4 t = Mat4::Translation({3, 4, 5});
    EXPECT_EQ(t.data()[12], 3);
    EXPECT_EQ(t.data()[13], 4);
    EXPECT_EQ(t.data()[14], 5);
    EXPECT_EQ(t.data()[15], 1);
    // Element (row 0, column 3) is data()[3 * 4 + 0], the same value as data()[12].
    EXPECT_EQ(t(0, 3), 3);
    EXPECT_EQ(Mat4::Identity() * t, t);
    EXPECT_EQ(t * Mat4::Identity(), t);
}

TEST(Mat4Test, TrsPlacesPointsLikeASceneObject) {
    Engine e;
    for (const auto& p : kPoses) {
        SceneObject& o = e.CreateObject("o");
        o.SetPosition(p.position);
        o.SetEulerAngles(p.euler);
        o.SetLocalScale(p.scale);
        Mat4 m = Mat4::TRS(p.position, o.rotation(), p.scale);
        for (Vec3 local : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0.5f, -2, 3}}) {
            ExpectNear(m.TransformPoint(local), o.TransformPoint(local));
            // Directions are scaled and then turned, but not moved.
            ExpectNear(m.TransformDirection(local), o.rotation() * Scale(p.scale, local));
        }
    }
}

TEST(Mat4Test, ProductAppliesTheRightHandMatrixFirst) {
    Mat4 move = Mat4::Translation({10, 0, 0});
    Mat4 turn = Mat4::Rotation(Quat::Euler(0, 90, 0));  // +z turns to +x
    // Turning first takes (0, 0, 1) to (1, 0, 0), and moving gives 11. The other way round, (10,
    // 0, 1) is turned and its x ends up on -z.
    ExpectNear((move * turn).TransformPoint({0, 0, 1}), {11, 0, 0});
    ExpectNear((turn * move).TransformPoint({0, 0, 1}), {1, 0, -10});
}

TEST(Mat4Test, InverseUndoesTheMatrixAndRefusesASingularOne) {
    std::vector<Mat4> matrices = {Mat4::Perspective(60, 0.5625f, 0.3f, 1000),
                                  Mat4::Orthographic(-3, 5, -2, 4, 0.1f, 50)};
    for (const auto& p : kPoses) matrices.push_back(Mat4::TRS(p.position, Quat::Euler(p.euler), p.scale));
    for (const Mat4& m : matrices) {
        auto inverse = m.Inverse();
        ASSERT_TRUE(inverse);
        // Both orders are tried, with projections in the list as well, so an inverse that works
        // only for moves, turns and scales would not do.
        ExpectIdentity(m * *inverse);
        ExpectIdentity(*inverse * m);
    }
    // Zero scale in y flattens space, so no inverse exists and the result is empty.
    EXPECT_FALSE(Mat4::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {1, 0, 1}).Inverse());
    // A default matrix is therefore not the identity.
    EXPECT_FALSE(Mat4{}.Inverse());
}

TEST(Mat4Test, PerspectiveMapsTheFrustumOntoTheClipCube) {
    const float nearClip = 0.5f, farClip = 100, aspect = 2;
    Mat4 p = Mat4::Perspective(90, aspect, nearClip, farClip);
    EXPECT_NEAR(p.TransformPoint({0, 0, -nearClip}).z, -1, 1e-4f);
    EXPECT_NEAR(p.TransformPoint({0, 0, -farClip}).z, 1, 1e-4f);
    // Eye space looks down -z; at depth d the 90 degree view is d high each way, 2d wide.
    struct Case {
        Vec3 eye;
        float x, y;
    };
    for (auto [eye, x, y] : std::vector<Case>{
             {{0, 10, -10}, 0, 1},
             {{-20, -10, -10}, -1, -1},
             {{3, 1.5f, -3}, 0.5f, 0.5f},
         }) {
        // Includes the division by depth: (-20, -10) at depth 10 gives -20 / (2 * 10) = -1 and -10
        // / 10 = -1.
        Vec3 got = p.TransformPoint(eye);
        EXPECT_NEAR(got.x, x, 1e-4f);
        EXPECT_NEAR(got.y, y, 1e-4f);
        EXPECT_GT(got.z, -1);
        EXPECT_LT(got.z, 1);
    }
}

TEST(Mat4Test, OrthographicMapsTheBoxOntoTheClipCube) {
    Mat4 o = Mat4::Orthographic(-3, 5, -2, 4, 1, 11);
    ExpectNear(o.TransformPoint({-3, -2, -1}), {-1, -1, -1});
    ExpectNear(o.TransformPoint({5, 4, -11}), {1, 1, 1});
    // The middle of the box: (-3 + 5) / 2 = 1, (-2 + 4) / 2 = 1 and depth (1 + 11) / 2 = 6.
    ExpectNear(o.TransformPoint({1, 1, -6}), {0, 0, 0});
}

}  // namespace
}  // namespace engine::testing
