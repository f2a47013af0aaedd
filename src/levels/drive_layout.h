#pragma once

#include <vector>

#include "levels/level_description.h"
#include "levels/road_course.h"

namespace levels {

struct DriveLayout {
  CarStart car;
  std::vector<Vec3> waypoints;
  std::vector<Gate> gates;
};

// Car, waypoints and gate for a road: the car one tile in front of the entry facing the board;
// a waypoint on every cell side the road crosses and in the middle of every road cell, so the
// curve through them keeps to the road; a gate half a tile past the exit with its trigger just
// before it, and a last waypoint beyond the gate.
DriveLayout layOutDrive(const RoadCourse& course, float tileSpace);

}  // namespace levels
