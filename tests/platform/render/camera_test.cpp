/*
 * Checks a camera's conversions between world, viewport and screen against each other, against its
 * matrices and against hand-worked points. Cameras are placed in one engine per test, whose screen
 * size sets the aspect ratio. Viewport and screen points carry the depth along the camera's
 * forward axis in z, which is what makes the way back to the world possible. The choice of the
 * main camera is tested here too.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <vector>

#include "expect_near.h"
#include "platform/core/engine.h"

namespace engine::testing {
namespace {

struct CameraPose {
    const char* what;
    Vec3 position, euler;
    bool orthographic;
};

// Tests also pick poses by index, for instance 0 as the level perspective one and 4 as an
// orthographic one, so the order matters.
const std::vector<CameraPose> kPoses = {
    {"level, perspective", {0, 0, -10}, {0, 0, 0}, false},
    {"over the board, tilted", {1, 12, -6}, {65, 0, 0}, false},
    {"straight down", {0, 10, 0}, {90, 0, 0}, false},
    {"turned and rolled", {-3, 4, 2}, {20, 130, 15}, false},
    {"orthographic, tilted", {0, 12, -6}, {60, 0, 0}, true},
    {"orthographic, turned", {2, 3, 4}, {10, 250, 30}, true},
};

const std::vector<Vec3> kWorldPoints = {{0, 0, 0}, {1.5f, 0, 2}, {-2, 0.5f, -1}, {3, -1, 4}};

class CameraTest : public ::testing::Test {
protected:
    // Each call adds another camera to the same engine; earlier ones stay, which matters wherever
    // the main camera is looked up.
    Camera& Place(const CameraPose& pose) {
        SceneObject& o = engine.CreateObject(pose.what);
        o.SetPosition(pose.position);
        o.SetEulerAngles(pose.euler);
        auto& camera = o.AddComponent<Camera>();
        camera.orthographic = pose.orthographic;
        return camera;
    }
    // Meets the plane y = 0 by solving origin.y + t * direction.y = 0. From height 10 with
    // direction.y = -0.5, t = 20. The ray must not run level, or this divides by zero.
    static Vec3 Ground(const Ray& ray) { return ray.PointAt(-ray.origin.y / ray.direction.y); }
    // Points of the table in front of the camera (the turned poses look away from some).
    static bool InFront(const Camera& c, Vec3 p) { return Dot(p - c.object().position(), c.object().forward()) > 1; }

    Engine engine;
};

TEST_F(CameraTest, ScreenCentreRayLeavesTheNearPlaneAlongForward) {
    for (const auto& pose : kPoses) {
        Camera& c = Place(pose);
        // The middle of a screen 1080 wide and 1920 high.
        Ray ray = c.ScreenPointToRay({540, 960});
        SCOPED_TRACE(pose.what);
        ExpectNear(ray.direction, c.object().forward());
        ExpectNear(ray.origin, c.object().position() + c.object().forward() * c.nearClip);
    }
}

TEST_F(CameraTest, WorldPointProjectsToTheScreenPointWhoseRayPassesThroughIt) {
    for (const auto& pose : kPoses) {
        Camera& c = Place(pose);
        for (Vec3 p : kWorldPoints) {
            if (!InFront(c, p)) continue;
            SCOPED_TRACE(std::string(pose.what) + " point " + std::to_string(p.x) + "," + std::to_string(p.z));
            Vec3 screen = c.WorldToScreenPoint(p);
            // Depth is measured along forward, not as the straight distance to the point, so a
            // point off to the side has less depth than distance.
            EXPECT_NEAR(screen.z, Dot(p - c.object().position(), c.object().forward()), 1e-3f);
            Ray ray = c.ScreenPointToRay({screen.x, screen.y});
            // The projection onto the ray gives the nearest point on it; if that is p itself, the
            // ray passes through p. This needs a direction of unit length.
            float along = Dot(p - ray.origin, ray.direction);
            EXPECT_GT(along, 0);
            ExpectNear(ray.PointAt(along), p, 1e-3f);
            ExpectNear(c.ViewportToWorldPoint(c.WorldToViewportPoint(p)), p, 1e-3f);
        }
    }
}

TEST_F(CameraTest, TiltedCameraOverTheBoardSeesWorldForwardAsScreenUp) {
    for (float tilt : {60.0f, 75.0f, 90.0f}) {
        for (bool orthographic : {false, true}) {
            Camera& c = Place({"board camera", {0, 10, -4}, {tilt, 0, 0}, orthographic});
            Vec3 press = Ground(c.ScreenPointToRay({540, 900}));
            // Screen y grows upwards, so 1100 lies above 900; the press and this point share x =
            // 540, so their ground points share x as well.
            Vec3 up = Ground(c.ScreenPointToRay({540, 1100}));
            Vec3 right = Ground(c.ScreenPointToRay({740, 900}));
            SCOPED_TRACE(std::to_string(tilt) + (orthographic ? " orthographic" : " perspective"));
            EXPECT_GT(up.z - press.z, 0.1f);
            EXPECT_NEAR(up.x, press.x, 1e-3f);
            EXPECT_GT(right.x - press.x, 0.1f);
            EXPECT_NEAR(right.z, press.z, 1e-3f);
        }
    }
}

TEST_F(CameraTest, EdgesOfTheViewAreTheEdgesOfTheViewport) {
    engine.screen() = {1000, 500};
    Camera& perspective = Place(kPoses[0]);  // at (0, 0, -10) looking along +z
    perspective.fieldOfView = 90;
    // At 4 in front the 90 degree view reaches 4 up and, on a 2:1 screen, 8 across.
    ExpectNear(perspective.WorldToViewportPoint({0, 4, -6}), {0.5f, 1, 4});
    // Half width is 4 * 2 = 8 at this depth, so (-8, -4) is the lower left corner, viewport (0,
    // 0).
    ExpectNear(perspective.WorldToViewportPoint({-8, -4, -6}), {0, 0, 4});
    // Halfway to the right and top edges gives viewport 0.75, so 0.75 * 1000 = 750 and 0.75 * 500
    // = 375.
    ExpectNear(perspective.WorldToScreenPoint({4, 2, -6}), {750, 375, 4});

    Camera& flat = Place(kPoses[4]);
    // Half the height of the view: with the 2:1 screen it reaches 3 up and 6 across, at every
    // depth.
    flat.orthographicSize = 3;
    Vec3 ahead = flat.object().position() + flat.object().forward() * 7;
    for (float depth : {1.0f, 7.0f, 50.0f}) {
        Vec3 centre = flat.object().position() + flat.object().forward() * depth;
        Vec3 corner = centre + flat.object().up() * 3 + flat.object().right() * 6;
        ExpectNear(flat.WorldToViewportPoint(corner), {1, 1, depth});
    }
    // Without perspective even a corner ray runs parallel to forward.
    ExpectNear(flat.ScreenPointToRay({0, 0}).direction, flat.object().forward());
    ExpectNear(flat.ViewportToWorldPoint({0.5f, 0.5f, 7}), ahead);
}

TEST_F(CameraTest, MatricesAgreeWithTheViewportConversion) {
    // Must match the engine's screen, since the viewport conversion takes its ratio from there and
    // the matrix takes it from this argument.
    const float aspect = 1080.0f / 1920.0f;
    for (const auto& pose : kPoses) {
        Camera& c = Place(pose);
        Mat4 view = c.ViewMatrix();
        Mat4 clip = c.ProjectionMatrix(aspect) * view;
        for (Vec3 p : kWorldPoints) {
            if (!InFront(c, p)) continue;
            SCOPED_TRACE(pose.what);
            Vec3 viewport = c.WorldToViewportPoint(p);
            Vec3 ndc = clip.TransformPoint(p);
            // Clip coordinates run from -1 to 1 and viewport ones from 0 to 1, hence (x + 1) / 2.
            EXPECT_NEAR((ndc.x + 1) / 2, viewport.x, 1e-4f);
            EXPECT_NEAR((ndc.y + 1) / 2, viewport.y, 1e-4f);
            // View space looks down -z, so depth is the negated z.
            EXPECT_NEAR(-view.TransformPoint(p).z, viewport.z, 1e-3f);
        }
        Vec3 nearPoint = c.ViewportToWorldPoint({0.3f, 0.6f, c.nearClip});
        Vec3 farPoint = c.ViewportToWorldPoint({0.3f, 0.6f, c.farClip});
        EXPECT_NEAR(clip.TransformPoint(nearPoint).z, -1, 1e-3f) << pose.what;
        EXPECT_NEAR(clip.TransformPoint(farPoint).z, 1, 1e-3f) << pose.what;
    }
}

TEST_F(CameraTest, TriangleFacingTheCameraByTheRightHandRuleIsClockwiseOnScreen) {
    Camera& c = Place(kPoses[1]);
    Mat4 clip = c.ProjectionMatrix(1080.0f / 1920.0f) * c.ViewMatrix();
    // On the ground, counter-clockwise seen from above: its normal points up, at the camera.
    Vec3 a{0, 0, 0}, b{0, 0, 1}, d{1, 0, 0};
    ASSERT_GT(Dot(Cross(b - a, d - a), c.object().position() - a), 0);
    Vec3 pa = clip.TransformPoint(a), pb = clip.TransformPoint(b), pd = clip.TransformPoint(d);
    // Twice the triangle's area, negative when clockwise with y up. Seen from above, a, b, d go
    // from the corner to the top and then to the right. World space and clip space thus differ in
    // handedness, and culling has to take clockwise as the front.
    float signedArea = (pb.x - pa.x) * (pd.y - pa.y) - (pd.x - pa.x) * (pb.y - pa.y);
    EXPECT_LT(signedArea, 0);
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraActiveInTheHierarchy) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& off = Place(kPoses[0]);
    off.SetEnabled(false);
    // Created before the cameras that win below, so it takes over as soon as it wakes.
    Camera& sleeping = Place(kPoses[1]);
    sleeping.object().SetActive(false);
    Camera& overlay = Place(kPoses[2]);
    overlay.isMain = false;
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera& first = Place(kPoses[3]);
    Camera& second = Place(kPoses[4]);
    EXPECT_EQ(Camera::Main(), &first);
    engine.DestroyImmediate(first.object());
    EXPECT_EQ(Camera::Main(), &second);
    sleeping.object().SetActive(true);
    EXPECT_EQ(Camera::Main(), &sleeping);
    {
        Engine other;  // the current engine has no camera
        EXPECT_EQ(Camera::Main(), nullptr);
    }
    // When the inner engine ends, the outer one is current again.
    EXPECT_EQ(Camera::Main(), &sleeping);
}

TEST_F(CameraTest, ScreenWithoutHeightStillGivesFiniteRays) {
    // Zero height would make the aspect ratio and the viewport position 0 / 0; the ray has to fall
    // back to forward instead.
    engine.screen() = {0, 0};
    Camera& c = Place(kPoses[1]);
    Ray ray = c.ScreenPointToRay({10, 10});
    for (float v : {ray.origin.x, ray.origin.y, ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z})
        EXPECT_TRUE(std::isfinite(v));
    ExpectNear(ray.direction, c.object().forward());
}

}  // namespace
}  // namespace engine::testing
