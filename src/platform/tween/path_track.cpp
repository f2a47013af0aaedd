#include "platform/tween/path_track.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Closer than this the object already stands on the first waypoint (world transforms carry
// float rounding), and the curve gets no extra section.
constexpr float kSamePoint = 1e-4f;
// The smoothing closes this share of a turn, as e^-3 is about 5 %.
constexpr float kSmoothingRate = 3.0f;
}  // namespace

void PathTrack::Begin() {
    std::vector<Vec3> points = waypoints_;
    Vec3 here = object_.position();
    if (points.empty() || Distance(here, points.front()) > kSamePoint) points.insert(points.begin(), here);
    path_.emplace(std::move(points));
}

void PathTrack::Apply(const TweenStep& step) {
    float t = std::clamp(step.fraction, 0.0f, 1.0f);
    object_.SetPosition(path_->PositionAt(t));
    if (options_.lookAhead) Turn(t, step);
}

Vec3 PathTrack::PointAhead(float t) const {
    if (t <= 1) return path_->PositionAt(t);
    return path_->PositionAt(1) + path_->TangentAt(1) * (t - 1);
}

void PathTrack::Turn(float t, const TweenStep& step) {
    float fraction = options_.lookAheadFraction > 0 ? options_.lookAheadFraction : 0;
    Vec3 ahead = PointAhead(t + fraction) - path_->PositionAt(t);
    if (ahead.SqrLength() < 1e-12f) ahead = path_->TangentAt(t);
    if (ahead.SqrLength() < 1e-12f) return;
    Quat facing = Quat::LookRotation(ahead);
    if (step.last || !(options_.turnSmoothing > 0)) {
        object_.SetRotation(facing);
        return;
    }
    float share = 1 - std::exp(-kSmoothingRate * step.deltaTime / options_.turnSmoothing);
    object_.SetRotation(Slerp(object_.rotation(), facing, share));
}

}  // namespace engine
