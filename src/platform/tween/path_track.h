#pragma once
// A move along a Catmull-Rom curve through world waypoints, optionally turning the object to
// look ahead along the curve.
#include <optional>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/tween/catmull_rom_path.h"
#include "platform/tween/tween_track.h"

namespace engine {

struct PathOptions {
    bool lookAhead = false;
    // How far ahead the object looks, as a share of the curve's parameter.
    float lookAheadFraction = 0.05f;
    // Seconds over which a turn is smoothed (95 % of it done); 0 turns at once.
    float turnSmoothing = 0.2f;
};

class PathTrack final : public TweenTrack {
public:
    PathTrack(SceneObject& object, std::vector<Vec3> waypoints, PathOptions options)
        : object_(object), waypoints_(std::move(waypoints)), options_(options) {}
    // Builds the curve from where the object stands now.
    void Begin() override;
    void Apply(const TweenStep& step) override;

private:
    // Beyond the end the curve goes on straight along its last tangent, so looking ahead
    // near the end turns smoothly into facing along that tangent.
    Vec3 PointAhead(float t) const;
    void Turn(float t, const TweenStep& step);

    SceneObject& object_;
    std::vector<Vec3> waypoints_;
    PathOptions options_;
    std::optional<CatmullRomPath> path_;
};

}  // namespace engine
