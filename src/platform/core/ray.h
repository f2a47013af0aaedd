#pragma once
#include "platform/core/vec.h"

namespace engine {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
