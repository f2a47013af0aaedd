#pragma once
// The world-space shapes that colliders turn into, and the questions asked of them. Shapes are
// closed: a point on the surface is inside, and shapes that only touch overlap.
#include <array>
#include <optional>
#include <variant>

#include "platform/core/ray.h"
#include "platform/core/vec.h"
#include "platform/physics/bounds.h"

namespace engine {

struct OrientedBox {
    Vec3 center;
    // Orthonormal; the box spans ±halfSize[i] along axes[i].
    std::array<Vec3, 3> axes{Vec3::Right(), Vec3::Up(), Vec3::Forward()};
    Vec3 halfSize;
};

struct Sphere {
    Vec3 center;
    float radius = 0;
};

using Shape = std::variant<OrientedBox, Sphere>;

// Components of `v` along the box's axes, measured from its centre.
inline std::array<float, 3> ToBoxSpace(const OrientedBox& box, Vec3 v) {
    Vec3 d = v - box.center;
    return {Dot(d, box.axes[0]), Dot(d, box.axes[1]), Dot(d, box.axes[2])};
}
inline std::array<float, 3> ToArray(Vec3 v) { return {v.x, v.y, v.z}; }

bool ContainsPoint(const Shape& shape, Vec3 point);
// Distance along `ray` (unit direction) to where it enters `shape`, if that is within
// `maxDistance`. A ray that starts inside or on the shape does not hit it: only a surface met
// from outside stops a ray.
std::optional<float> RayEntryDistance(const Shape& shape, const Ray& ray, float maxDistance);
Bounds BoundsOf(const Shape& shape);
bool Overlaps(const Shape& a, const Shape& b);

}  // namespace engine
