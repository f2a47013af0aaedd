#pragma once
// An axis-aligned box in world space: the cheap first test before exact shapes are compared.
#include "platform/core/vec.h"

namespace engine {

struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    // Closed: boxes that only touch intersect.
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    bool Contains(Vec3 p) const {
        return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y && min.z <= p.z && p.z <= max.z;
    }
};

}  // namespace engine
