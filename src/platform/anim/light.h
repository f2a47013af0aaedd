#pragma once
// A light that a drawing device adds to the 3D pass. It is switched on and off through the
// component's enabled flag.
#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace engine {

class Light final : public Copyable<Light> {
public:
    enum class Type { Directional, Point };

    // A directional light shines along its object's forward (+z) axis; a point light from its
    // object's position out to `range` world units.
    Type type = Type::Point;
    Color color;
    float intensity = 1;
    float range = 10;
};

}  // namespace engine
