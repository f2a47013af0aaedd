#include "platform/tween/punch_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float PunchOffset(float u, int vibrato, float elasticity) {
    if (!(u > 0) || u >= 1) return 0;
    // At least one half-swing, so a vibrato of 0 still punches out and back; doubles keep
    // a huge vibrato from overflowing.
    double halfSwings = std::max(1.0, 2.0 * vibrato);
    double at = u * halfSwings;
    double swing = std::floor(at);
    double amplitude = (halfSwings - swing) / halfSwings;
    bool backSwing = std::fmod(swing, 2.0) == 1.0;
    if (backSwing) amplitude *= -std::clamp(static_cast<double>(elasticity), 0.0, 1.0);
    return static_cast<float>(amplitude * std::sin(std::numbers::pi * (at - swing)));
}

}  // namespace engine
