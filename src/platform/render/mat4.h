#pragma once
// 4 x 4 matrices for placing meshes and the camera, laid out as OpenGL takes them.
#include <optional>

#include "platform/core/vec.h"

namespace engine {

struct Mat4 {
    // Column-major: element (row, column) is m[column * 4 + row], so the array goes to
    // glUniformMatrix4fv without transposing. Zero until set.
    float m[16] = {};

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    const float* data() const { return m; }
    bool operator==(const Mat4&) const = default;

    static Mat4 Identity();
    static Mat4 Translation(Vec3 offset);
    static Mat4 Rotation(Quat rotation);
    static Mat4 Scaling(Vec3 scale);
    // Scale first, then rotate, then move: a scene object's local transform.
    static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);

    // OpenGL clip space from a right-handed eye space that looks down -z: depth -1 at the
    // near plane and +1 at the far plane. `fovYDegrees` is the full vertical angle.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearClip, float farClip);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearClip, float farClip);

    // This matrix applied after `o`.
    Mat4 operator*(const Mat4& o) const;
    // None for a singular matrix (a scale of zero on some axis, for example).
    std::optional<Mat4> Inverse() const;

    // Divides by the resulting w, so a projection gives normalised device coordinates; a point
    // that comes out with w = 0 (on the eye plane of a perspective) has no finite image.
    Vec3 TransformPoint(Vec3 p) const;
    // Leaves out the translation.
    Vec3 TransformDirection(Vec3 d) const;
};

}  // namespace engine
