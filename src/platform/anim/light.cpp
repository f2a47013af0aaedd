#include "platform/anim/light.h"

#include <algorithm>

#include "platform/core/scene_object.h"

namespace engine {

Color LitColor(Color surface, Vec3 normal, const Light& sun) {
    // The light travels along its object's forward; surfaces facing against it are lit.
    const float facing = std::max(Dot(normal, -sun.object().forward()), 0.0f);
    auto lit = [&](float channel, float sunChannel) {
        return std::min(channel * (kAmbientWithLight + sunChannel * sun.intensity * facing), 1.0f);
    };
    return {lit(surface.r, sun.color.r), lit(surface.g, sun.color.g), lit(surface.b, sun.color.b), 1};
}

}  // namespace engine
