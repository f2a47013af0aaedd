#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float InBack(float t) {
    constexpr float c = kBackOvershoot;
    return (c + 1) * t * t * t - c * t * t;
}

float OutElastic(float t) {
    constexpr float period = 2 * kPi / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * period) + 1;
}

// Overshoots the end and settles, the curve of the pop-up windows.
float Spring(float t) {
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

// The in-out curves play the in curve over the first half and its mirror over the second.
template <class In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InExpo(float t) {
    return std::pow(2.0f, 10 * t - 10);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBack(float t) {
    constexpr float c = kBackOvershoot * 1.525f;
    auto in = [](float u) { return (c + 1) * u * u * u - c * u * u; };
    return InOut(in, t);
}

// An out curve is the in curve turned half a turn about the middle of the square.
template <class In>
float Out(In in, float t) {
    return 1 - in(1 - t);
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Out(InSine, t);
        case Ease::InOutSine:
            return InOut(InSine, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
        case Ease::InElastic:
            return Out(OutElastic, t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::Spring:
            return Spring(t);
    }
    return t;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    // The ends are given exactly: the formulas meet them only up to float rounding, and a
    // finished tween has to stand exactly on its end value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

}  // namespace engine
