/*
 * Builds the world sphere from the object's transform, using absolute values so that neither a
 * mirroring scale nor a negative radius setting yields a negative radius.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"

namespace engine {

Shape SphereCollider::MakeWorldShape() const {
    const SceneObject& o = object();
    Vec3 s = o.lossyScale();
    float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return Sphere{o.TransformPoint(center), std::fabs(radius) * largest};
}

}  // namespace engine
