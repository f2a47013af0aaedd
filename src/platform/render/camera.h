#pragma once
// The camera: what part of the world the screen shows, and conversions between world points,
// the viewport and screen pixels.
//
// A camera looks along its object's forward (+z) with its up (+y) at the top of the screen and
// its right (+x) to the right; its scale plays no part. Viewport points run from (0, 0) at the
// bottom-left to (1, 1) at the top-right, screen points in pixels of `engine().screen()` from
// the bottom-left too (y grows upwards); in both, z is the distance in front of the camera
// along its forward.
//
// Handedness: the world reads x right, y up, z forward, while OpenGL's eye space looks down
// -z. ViewMatrix() therefore ends with a mirror of z (its determinant is -1). The picture comes
// out the right way round, but a triangle whose right-hand normal (b - a) x (c - a) faces the
// camera is clockwise in window coordinates: the renderer treats clockwise as front-facing
// (glFrontFace(GL_CW)) for meshes wound counter-clockwise about their outward normals.
#include "platform/core/component.h"
#include "platform/core/ray.h"
#include "platform/core/vec.h"
#include "platform/render/mat4.h"

namespace engine {

class Camera final : public Copyable<Camera> {
public:
    // Vertical, in degrees, for a perspective camera.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    // Half the height of the view, in world units, for an orthographic camera.
    float orthographicSize = 5;
    bool isMain = true;
    Color background = Color::Hex(0x1e2a38);

    // The first enabled main camera active in the hierarchy of the current engine, in
    // hierarchy order; none without one (or without an engine).
    static Camera* Main();

    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(Vec2 screenPixels) const;
    // A point in the camera's own plane (z = 0) of a perspective camera has no image: its x and
    // y come out infinite or not a number. Points behind the camera have z < 0.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The world point seen at viewport (x, y), z units in front of the camera.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    // World to OpenGL eye space; see the note on handedness above.
    Mat4 ViewMatrix() const;
    // Eye space to OpenGL clip space for a drawing surface of this width / height.
    Mat4 ProjectionMatrix(float aspect) const;

private:
    // Width / height of the screen; 1 while the screen has no height (a minimised window).
    float ScreenAspect() const;
    // Half the width and height of the view at `depth` in front of the camera.
    Vec2 HalfExtent(float depth) const;
    // The point seen at viewport (x, y), `depth` in front, in the camera's own axes.
    Vec3 LocalPoint(float viewportX, float viewportY, float depth) const;
};

}  // namespace engine
