/*
 * Turns axis angles, Euler degrees and look directions into unit quaternions and back, and
 * measures and blends rotations. Angles go in and out in degrees and become radians for the
 * trigonometry. Euler multiplies three AxisAngle turns, EulerAngles reads the angles back out of
 * that product, and LookRotation builds a rotation matrix first and converts it.
 */
#include "platform/core/vec.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative such as -1e-9 rounds to exactly 360 after the addition above, so this second
    // test keeps the result below 360.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    Vec3 n = axis.Normalized();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
    // The rightmost factor acts first, so the order here fixes z, then x, then y; EulerAngles
    // depends on it.
    return AxisAngle(Vec3::Up(), d.y) * AxisAngle(Vec3::Right(), d.x) * AxisAngle(Vec3::Forward(), d.z);
}

Quat Quat::Normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-12f) return Identity();
    return {x / len, y / len, z / len, w / len};
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz, so m12 = -sin(x).
    Quat q = Normalized();
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    // Rounding can push the value just past 1, where asin would give NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    // The limit is reached within about 0.26 degrees of x = 90 or -90. There m02, m22, m10 and m11
    // all shrink towards zero and the atan2 calls would return noise.
    if (std::fabs(sx) < 0.99999f) {
        float m02 = 2 * (q.x * q.z + q.w * q.y);
        float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        float m10 = 2 * (q.x * q.y + q.w * q.z);
        float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold the z turn into y.
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float m20 = 2 * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.SqrLength() == 0) return Identity();
    Vec3 r = Cross(up, f).Normalized();
    // With up parallel to f the cross product vanishes, so the z axis stands in; if f lies along z
    // too, the x axis does.
    if (r.SqrLength() == 0) r = Cross(Vec3::Forward(), f).Normalized();
    if (r.SqrLength() == 0) r = Vec3::Right();
    Vec3 u = Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float trace = r.x + u.y + f.z;
    Quat q;
    // Each branch divides by four times one quaternion component, chosen to be well away from
    // zero. A half turn has trace -1, so the first formula would divide by zero there.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

float AngleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

Quat Slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near d = 1 the sine below approaches zero, so close rotations are blended linearly and
    // brought back to unit length.
    if (d > 0.9995f) {
        Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return q.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

}  // namespace engine
