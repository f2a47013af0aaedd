/*
 * Turns the car's start and the waypoints into points along a smooth curve, each tagged with its
 * section.
 */
#include "levels/drive_path.h"

namespace levels {

namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

}  // namespace

std::vector<DriveSample> sampleDrive(Vec3 carStart, const std::vector<Vec3>& waypoints, int perSection) {
  std::vector<Vec3> points;
  if (waypoints.empty() || !(waypoints.front() == carStart)) points.push_back(carStart);
  points.insert(points.end(), waypoints.begin(), waypoints.end());
  std::vector<DriveSample> samples;
  if (points.size() < 2 || perSection < 1) return samples;
  std::vector<Vec3> control;
  // Each end point is mirrored outwards, so the first and last sections also have four control
  // points.
  control.push_back(points[0] + (points[0] - points[1]));
  control.insert(control.end(), points.begin(), points.end());
  control.push_back(points.back() + (points.back() - points[points.size() - 2]));
  for (std::size_t s = 0; s + 1 < points.size(); ++s) {
    for (int i = 0; i < perSection; ++i) {
      // t stays below 1 because the next section begins at that same point; the final push adds
      // the last one. Three points at 12 per section give 25 samples.
      const float t = static_cast<float>(i) / static_cast<float>(perSection);
      samples.push_back({catmullRom(control[s], control[s + 1], control[s + 2], control[s + 3], t),
                         static_cast<int>(s)});
    }
  }
  samples.push_back({points.back(), static_cast<int>(points.size()) - 2});
  return samples;
}

}  // namespace levels
