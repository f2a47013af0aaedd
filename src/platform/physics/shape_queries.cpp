/*
 * Answers point, ray and bounds questions about a Shape, with std::visit picking the box or sphere
 * overload. Both Entry overloads ask Holds first, so their later arithmetic can count on an origin
 * outside the shape. They also need a unit direction, or their results would not be world
 * distances.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/shapes.h"

namespace engine {
namespace {

bool Holds(const OrientedBox& box, Vec3 point) {
    auto local = ToBoxSpace(box, point);
    auto half = ToArray(box.halfSize);
    for (int i = 0; i < 3; ++i)
        if (std::fabs(local[i]) > half[i]) return false;
    return true;
}

bool Holds(const Sphere& sphere, Vec3 point) {
    return (point - sphere.center).SqrLength() <= sphere.radius * sphere.radius;
}

std::optional<float> Entry(const OrientedBox& box, const Ray& ray, float maxDistance) {
    if (Holds(box, ray.origin)) return std::nullopt;
    auto origin = ToBoxSpace(box, ray.origin);
    std::array<float, 3> dir{Dot(ray.direction, box.axes[0]), Dot(ray.direction, box.axes[1]),
                             Dot(ray.direction, box.axes[2])};
    auto half = ToArray(box.halfSize);
    // Slabs: the ray is inside the box where it is between both planes of every axis.
    float enter = 0, exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // A ray almost parallel to these two planes does not cross them: it misses if it starts
        // outside them, and otherwise this axis sets no limit. Dividing by a zero component could
        // give NaN.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (std::fabs(origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        // With half 1, origin -3 and direction 1, the planes are met at 2 and 4. A negative
        // direction yields them in reverse, hence the swap.
        float t1 = (-half[i] - origin[i]) / dir[i];
        float t2 = (half[i] - origin[i]) / dir[i];
        if (t1 > t2) std::swap(t1, t2);
        // Since enter starts at 0 and exit at maxDistance, a box behind the origin or beyond the
        // limit ends with enter > exit.
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

std::optional<float> Entry(const Sphere& sphere, const Ray& ray, float maxDistance) {
    if (Holds(sphere, ray.origin)) return std::nullopt;
    Vec3 offset = ray.origin - sphere.center;
    float b = Dot(offset, ray.direction);
    // The quadratic t² + 2bt + c = 0 for a unit direction, with its factors of 2 cancelled.
    // Starting 3 before the centre of a sphere of radius 1, b is -3, c is 8 and the discriminant
    // 1, so t is 2.
    float discriminant = b * b - (offset.SqrLength() - sphere.radius * sphere.radius);
    if (discriminant < 0) return std::nullopt;
    float t = -b - std::sqrt(discriminant);
    // The origin is outside, so t < 0 means the whole sphere lies behind it.
    if (t < 0 || t > maxDistance) return std::nullopt;
    return t;
}

Bounds BoundsOfShape(const OrientedBox& box) {
    Vec3 extent{};
    auto half = ToArray(box.halfSize);
    for (int i = 0; i < 3; ++i) {
        // Each half axis adds its absolute reach: a box with halves of 1, turned 45 degrees about
        // z, extends about 1.41 along x and y.
        Vec3 a = box.axes[i] * half[i];
        extent += Vec3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
    }
    return {box.center - extent, box.center + extent};
}

Bounds BoundsOfShape(const Sphere& sphere) {
    Vec3 r{sphere.radius, sphere.radius, sphere.radius};
    return {sphere.center - r, sphere.center + r};
}

}  // namespace

bool ContainsPoint(const Shape& shape, Vec3 point) {
    return std::visit([&](const auto& s) { return Holds(s, point); }, shape);
}

std::optional<float> RayEntryDistance(const Shape& shape, const Ray& ray, float maxDistance) {
    // Also refuses a NaN distance, which the slab comparisons would let through.
    if (!(maxDistance >= 0)) return std::nullopt;
    return std::visit([&](const auto& s) { return Entry(s, ray, maxDistance); }, shape);
}

Bounds BoundsOf(const Shape& shape) {
    return std::visit([](const auto& s) { return BoundsOfShape(s); }, shape);
}

}  // namespace engine
