/*
 * Builds, multiplies, inverts and applies 4x4 matrices, indexed (row, column). Points are column
 * vectors, so translation sits in column 3 and the rightmost factor of a product acts first. The
 * builders set only the entries they need and rely on a new Mat4 being all zeros.
 */
#include "platform/render/mat4.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace engine {

Mat4 Mat4::Identity() { return Scaling(Vec3::One()); }

Mat4 Mat4::Translation(Vec3 offset) {
    Mat4 r = Identity();
    r(0, 3) = offset.x;
    r(1, 3) = offset.y;
    r(2, 3) = offset.z;
    return r;
}

Mat4 Mat4::Rotation(Quat q) {
    // The formulas below hold only for a unit quaternion. For a quarter turn about z, z and w are
    // both about 0.707, so r(0, 0) is 0 and r(1, 0) is 1: x turns to y.
    q = q.Normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Mat4 r = Identity();
    r(0, 0) = 1 - 2 * (yy + zz);
    r(0, 1) = 2 * (xy - wz);
    r(0, 2) = 2 * (xz + wy);
    r(1, 0) = 2 * (xy + wz);
    r(1, 1) = 1 - 2 * (xx + zz);
    r(1, 2) = 2 * (yz - wx);
    r(2, 0) = 2 * (xz - wy);
    r(2, 1) = 2 * (yz + wx);
    r(2, 2) = 1 - 2 * (xx + yy);
    return r;
}

Mat4 Mat4::Scaling(Vec3 scale) {
    Mat4 r;
    r(0, 0) = scale.x;
    r(1, 1) = scale.y;
    r(2, 2) = scale.z;
    r(3, 3) = 1;
    return r;
}

Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    // Scale, then rotate, then move: with scale 2, no rotation and position (5, 0, 0), the point
    // (1, 0, 0) lands on (7, 0, 0).
    return Translation(position) * Rotation(rotation) * Scaling(scale);
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float nearClip, float farClip) {
    float f = 1.0f / std::tan(fovYDegrees * std::numbers::pi_v<float> / 360.0f);
    Mat4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // Together with w = -z from row 3, this sends the near plane to -1 and the far plane to 1. For
    // clips 1 and 3 the entries are -2 and -3: z = -1 gives -1 / 1, z = -3 gives 3 / 3. The clips
    // must differ.
    r(2, 2) = (farClip + nearClip) / (nearClip - farClip);
    r(2, 3) = 2 * farClip * nearClip / (nearClip - farClip);
    r(3, 2) = -1;
    return r;
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearClip, float farClip) {
    Mat4 r = Identity();
    r(0, 0) = 2 / (right - left);
    r(1, 1) = 2 / (top - bottom);
    // Here w stays 1, so depth maps linearly: clips 1 and 3 give -z - 2, which is -1 at z = -1 and
    // 1 at z = -3.
    r(2, 2) = -2 / (farClip - nearClip);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, col);
            r(row, col) = sum;
        }
    return r;
}

std::optional<Mat4> Mat4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting, carrying the identity along.
    Mat4 a = *this, r = Identity();
    for (int col = 0; col < 4; ++col) {
        // Taking the largest entry limits rounding error and lets an invertible matrix with a zero
        // on its diagonal through.
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::fabs(a(row, col)) > std::fabs(a(pivot, col))) pivot = row;
        float p = a(pivot, col);
        // Written so that a NaN pivot also counts as singular.
        if (!(std::fabs(p) >= std::numeric_limits<float>::min())) return std::nullopt;
        // The division uses the copy p because a(col, col) itself becomes 1 partway through the
        // loop.
        for (int k = 0; k < 4; ++k) {
            std::swap(a(col, k), a(pivot, k));
            std::swap(r(col, k), r(pivot, k));
            a(col, k) /= p;
            r(col, k) /= p;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == col) continue;
            // Copied first, since the loop clears a(row, col). Once every column is done, a is the
            // identity and r the inverse.
            float f = a(row, col);
            for (int k = 0; k < 4; ++k) {
                a(row, k) -= f * a(col, k);
                r(row, k) -= f * r(col, k);
            }
        }
    }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    const Mat4& a = *this;
    // For matrices made of moves, turns and scales w is 1 and the division changes nothing; after
    // a perspective projection it does the foreshortening. A point whose w is 0 has no usable
    // result.
    float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    return Vec3{a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)} /
           w;
}

// Leaves out column 3 and w, so translation does not affect a direction; scale still changes its
// length.
Vec3 Mat4::TransformDirection(Vec3 d) const {
    const Mat4& a = *this;
    return {a(0, 0) * d.x + a(0, 1) * d.y + a(0, 2) * d.z, a(1, 0) * d.x + a(1, 1) * d.y + a(1, 2) * d.z,
            a(2, 0) * d.x + a(2, 1) * d.y + a(2, 2) * d.z};
}

}  // namespace engine
