#pragma once
// Easing curves: map the played share of a tween (0..1) to the share of the change applied.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    Spring,
};

// How far the back curves pull past their ends (about 10 % for the out curve).
inline constexpr float kBackOvershoot = 1.70158f;

// `t` is clamped to 0..1. Every curve gives exactly 0 at 0 and exactly 1 at 1; back, elastic
// and spring curves leave 0..1 in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
