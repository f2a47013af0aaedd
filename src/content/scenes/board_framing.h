#pragma once
// Keeps the level in the game camera's view on any screen shape: the camera stays on its line
// of sight to the board's centre and backs off just as far as the level's blocks and the road
// its car drives in on and out by need on a narrow screen. Where they fit, it stands at its
// authored distance.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/vec.h"

namespace content {

class BoardFraming final : public engine::CopyableBehaviour<BoardFraming> {
public:
    // Where the camera looks, and its distance from there as authored.
    engine::Vec3 target{};
    float nearest = 12.25f;
    // Room kept around every block's centre and every point of the car's road, in world units.
    float blockReach = 0.6f;
    float roadReach = 0.5f;

    void Update() override;

    // The nearest distance from `target` along the camera's line of sight at which every point
    // (with `reach` around it, sideways) lies inside a view of `fieldOfView` degrees (vertical)
    // on a screen `aspect` wide per unit of height; never nearer than `nearest`.
    struct Point {
        engine::Vec3 at;
        float reach;
    };
    float DistanceFor(const std::vector<Point>& points, float fieldOfView, float aspect) const;

private:
    std::vector<Point> LevelPoints() const;
};

}  // namespace content
