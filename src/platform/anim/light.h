#pragma once
// A light that a drawing device adds to the 3D pass. It is switched on and off through the
// component's enabled flag.
#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace engine {

// The light every lit surface gets wherever it faces, in a scene with any light on, and in one
// with none (so an unlit scene still shows).
inline constexpr float kAmbientWithLight = 0.4f;
inline constexpr float kAmbientAlone = 1.0f;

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

// The colour a lit opaque surface of colour `surface` facing `normal` (unit) shows under the
// directional light `sun` and the ambient light, as a drawing device lights it (point lights
// aside): for what the device does not draw but shows in that colour, as a background.
Color LitColor(Color surface, Vec3 normal, const Light& sun);

}  // namespace engine
