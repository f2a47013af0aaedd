#include "platform/tween/transform_tracks.h"

#include <cmath>

#include "platform/tween/punch_curve.h"

namespace engine {
namespace {
// std::lerp gives exactly `b` at 1, so a finished tween stands exactly on its end value.
Vec3 LerpExact(Vec3 a, Vec3 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}
}  // namespace

void Vec3Track::Apply(const TweenStep& step) {
    (object_.*set_)(LerpExact(start_, end_, step.fraction));
}

void PunchTrack::Apply(const TweenStep& step) {
    (object_.*set_)(base_ + punch_ * PunchOffset(step.fraction, vibrato_, elasticity_));
}

void FloatTrack::Apply(const TweenStep& step) {
    set_(std::lerp(start_, end_, step.fraction));
}

}  // namespace engine
