#pragma once

#include <vector>

#include "levels/level_description.h"
#include "levels/level_error.h"
#include "levels/road_course.h"

namespace levels {

// How far, in tile spaces, things may stray from the road's centre line.
struct DriveTolerance {
  double marker = 0.15;  // car start, waypoints, gates
  double drive = 0.25;   // any point of the car's curve
};

// The car stands in front of the entry facing the board; waypoints lie on the road in driving
// order with at least one inside every road cell; the curve through them stays on the road;
// every gate stands past the exit with its trigger on the drive before it.
std::vector<LevelError> checkDrive(const LevelDescription& level, const RoadCourse& course,
                                   const DriveTolerance& tolerance = {});

// Whether the car stands on the approach in front of this course's entry.
bool carStandsAtEntry(const LevelDescription& level, const RoadCourse& course, const DriveTolerance& tolerance = {});

// The road in driving order: reversed when the car stands at its far end, as traced otherwise.
RoadPath drivingOrder(const LevelDescription& level, const RoadPath& road);

}  // namespace levels
