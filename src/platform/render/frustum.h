#pragma once
// What a camera's view and projection can show, as six planes, to pass over objects that
// lie wholly outside it before anything is sent to be drawn.
#include <array>

#include "platform/core/vec.h"
#include "platform/render/mat4.h"

namespace engine {

class Frustum {
public:
    // The planes of clip space (-w to w on every axis) taken back into world space.
    explicit Frustum(const Mat4& viewProjection);

    // False only when the ball lies wholly outside one of the planes.
    bool MayShow(Vec3 centre, float radius) const;

private:
    struct Plane {
        Vec3 normal;
        float offset;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace engine
