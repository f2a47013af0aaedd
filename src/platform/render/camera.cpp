/*
 * Converts between world, viewport and screen points and builds the matrices for drawing.
 * HalfExtent gives the view's size at a depth, LocalPoint places a viewport point with it, and the
 * object's position and rotation carry that into the world; WorldToViewportPoint undoes the same
 * steps. Point conversions take the aspect from the screen but ProjectionMatrix takes it from its
 * caller, so they agree with the picture only when both ratios match.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <numbers>

#include "platform/core/engine.h"

namespace engine {

Camera* Camera::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    for (Camera* c : Engine::Current().FindObjectsOfType<Camera>())
        if (c->enabled() && c->isMain) return c;
    return nullptr;
}

float Camera::ScreenAspect() const {
    const Screen& s = engine().screen();
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

Vec2 Camera::HalfExtent(float depth) const {
    // Dividing by 360 halves the angle as well as turning it into radians: 60 degrees at depth 10
    // gives 10 * tan(30°), about 5.77. Orthographic views ignore depth.
    float halfHeight = orthographic
                           ? orthographicSize
                           : depth * std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    return {halfHeight * ScreenAspect(), halfHeight};
}

Vec3 Camera::LocalPoint(float viewportX, float viewportY, float depth) const {
    Vec2 half = HalfExtent(depth);
    // Maps 0..1 to -1..1 around the centre: a viewport x of 0.75 lies half of half.x to the right.
    return {(viewportX * 2 - 1) * half.x, (viewportY * 2 - 1) * half.y, depth};
}

Ray Camera::ScreenPointToRay(Vec2 screenPixels) const {
    const Screen& s = engine().screen();
    // A screen without width or height counts as pointed at its middle, which avoids dividing by
    // zero.
    float vx = s.width > 0 ? screenPixels.x / static_cast<float>(s.width) : 0.5f;
    float vy = s.height > 0 ? screenPixels.y / static_cast<float>(s.height) : 0.5f;
    Quat rotation = object().rotation();
    // Taken at depth 1 rather than from the near point, so a near plane at 0 still has a direction.
    Vec3 direction = orthographic ? Vec3::Forward() : LocalPoint(vx, vy, 1).Normalized();
    return {ViewportToWorldPoint({vx, vy, nearClip}), rotation * direction};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 local = object().rotation().Inverse() * (world - object().position());
    Vec2 half = HalfExtent(local.z);
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    const Screen& s = engine().screen();
    return {v.x * static_cast<float>(s.width), v.y * static_cast<float>(s.height), v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return object().position() + object().rotation() * LocalPoint(viewport.x, viewport.y, viewport.z);
}

Mat4 Camera::ViewMatrix() const {
    Mat4 toCamera = Mat4::Rotation(object().rotation().Inverse()) * Mat4::Translation(-object().position());
    // The mirror stands leftmost so that it acts last, on camera axes: a point 5 in front has z =
    // 5 there and -5 in eye space.
    return Mat4::Scaling({1, 1, -1}) * toCamera;
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (!orthographic) return Mat4::Perspective(fieldOfView, aspect, nearClip, farClip);
    float halfWidth = orthographicSize * aspect;
    return Mat4::Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

}  // namespace engine
