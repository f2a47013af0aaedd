#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"

namespace engine {

Shape BoxCollider::MakeWorldShape() const {
    const SceneObject& o = object();
    Quat rotation = o.rotation();
    // A mirroring scale turns the box inside out but it covers the same space.
    Vec3 extent = Scale(o.lossyScale(), size) * 0.5f;
    return OrientedBox{o.TransformPoint(center),
                       {rotation * Vec3::Right(), rotation * Vec3::Up(), rotation * Vec3::Forward()},
                       {std::fabs(extent.x), std::fabs(extent.y), std::fabs(extent.z)}};
}

}  // namespace engine
