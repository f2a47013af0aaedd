#pragma once

#include <optional>

#include "levels/board_geometry.h"
#include "levels/road_trace.h"
#include "levels/vec3.h"

namespace levels {

// Where a point lies along the road: `station` counts road cells in driving order (cell k of
// the road spans k..k+1; below 0 is the approach in front of the entry, above the road's length
// is the way out past the exit); `offset` is the distance from the road's centre line.
struct CoursePoint {
  double station = 0.0;
  double offset = 0.0;
};

// The centre line of a solved road in board-local coordinates (heights ignored): straight
// through straight tiles, a quarter circle of radius tileSpace / 2 through curves, and straight
// lines out of the board in front of the entry and past the exit.
class RoadCourse {
 public:
  RoadCourse(const BoardGeometry& geometry, RoadPath path);

  const RoadPath& path() const { return path_; }
  int length() const { return static_cast<int>(path_.steps.size()); }
  // Unit vector pointing off the board through the entry (or the exit).
  Vec3 entryOutward() const;
  Vec3 exitOutward() const;
  // Point on the centre line at a station.
  Vec3 pointAt(double station) const;
  // Nearest centre-line position of a point; none when the point is on the board but on no
  // road cell, or off the board and not in front of the entry or past the exit.
  std::optional<CoursePoint> locate(Vec3 p) const;

 private:
  std::optional<CoursePoint> locateInCell(int index, Vec3 p) const;
  std::optional<CoursePoint> locateOutside(Vec3 p) const;

  BoardGeometry geometry_;
  RoadPath path_;
};

}  // namespace levels
