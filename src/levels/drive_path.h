#pragma once

#include <vector>

#include "levels/vec3.h"

namespace levels {

struct DriveSample {
  Vec3 position;
  int section = 0;  // between control point `section` and `section + 1`
};

// The car's drive as the game makes it: a uniform Catmull-Rom curve through the car's start
// (when it is not already on the first waypoint) and the waypoints, with the first and last
// control points extrapolated. Sampled `perSection` times per section, ends included.
std::vector<DriveSample> sampleDrive(Vec3 carStart, const std::vector<Vec3>& waypoints, int perSection);

}  // namespace levels
