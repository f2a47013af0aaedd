/*
 * Supplies the vector, rotation and colour arithmetic as plain values that are copied freely and
 * own nothing. Vec3 carries the basic operations, the free functions and Quat build on them, and
 * the longer quaternion methods are defined out of line. Quat's rotation and inverse formulas hold
 * for unit length and do not check it.
 */
#pragma once
// Small value types shared by the engine and the game: vectors, quaternions, colours.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Compares the components exactly, with no tolerance, so results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Does not test for zero: dividing by it gives infinities or NaN. Normalized checks the length
    // before coming here.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // Unit vector; a zero vector stays zero.
    Vec3 Normalized() const {
        float len = Length();
        // Returning an exact zero lets callers such as LookRotation detect a missing direction by
        // comparing SqrLength with 0.
        return len > 1e-12f ? *this / len : Vec3{};
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters: Cross(Up, Forward) is Right, and swapping the arguments negates it.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// t is not clamped, unlike in Slerp: t = 2 goes as far beyond b as b is from a.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// Unit quaternion rotation. Euler angles are in degrees and apply about z, then x, then y
// (world axes), so a y angle alone is a turn about the vertical axis.
struct Quat {
    // w = 1 makes a default quaternion the identity, not an all-zero value that has no direction.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {}; }
    static Quat AxisAngle(Vec3 axis, float degrees);
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
    // Rotation whose forward (+z) looks along `forward`, keeping `up` as close to up as possible.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    Vec3 EulerAngles() const;  // each in [0, 360)
    // Negating the vector part is the inverse only at unit length; normalize first if the length
    // may have drifted.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    // The product applies o first and then this rotation, so swapping the factors generally gives
    // another result.
    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates v without building a matrix. For 90 degrees about y, u is (0, 0.707, 0) and w is
    // 0.707; Forward gives t = (1.414, 0, 0), and the sum (0,0,1) + (1,0,0) + (0,0,-1) is Right.
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    // q and -q compare unequal although they turn a vector alike; AngleBetween gives about 0 for
    // such a pair.
    bool operator==(const Quat&) const = default;
};

float AngleBetween(Quat a, Quat b);  // degrees
Quat Slerp(Quat a, Quat b, float t);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Red sits in the highest of the three bytes: 0xff8000 becomes 1, about 0.502 and 0. Bits
    // above the low 24 are ignored, so alpha has to come through its own argument.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
};

}  // namespace engine
