#pragma once
// A point of a level file in the engine's terms.
#include "levels/vec3.h"
#include "platform/core/vec.h"

namespace content {

inline engine::Vec3 ToVec3(const levels::Vec3& v) {
    return {v.x, v.y, v.z};
}

}  // namespace content
