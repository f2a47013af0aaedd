/*
 * Builds a drive for a road by asking the course for points at chosen stations, where 0 is the
 * entry and each road cell adds one.
 */
#include "levels/drive_layout.h"

#include <cmath>
#include <numbers>

namespace levels {

namespace {

float headingOf(Vec3 direction) {
  const double degrees = std::atan2(direction.x, direction.z) * 180.0 / std::numbers::pi;
  // Folds atan2's result into 0..360: left gives -90, which becomes 270.
  return static_cast<float>(std::fmod(degrees + 360.0, 360.0));
}

// These distances are stations, so they count in cells rather than world units.
constexpr double kCarBeforeEntry = 1.0;
constexpr double kTriggerPastExit = 0.25;
constexpr double kGatePastExit = 0.6;
constexpr double kDriveEndPastExit = 1.6;

}  // namespace

DriveLayout layOutDrive(const RoadCourse& course, float tileSpace) {
  DriveLayout layout;
  layout.car.position = course.pointAt(-kCarBeforeEntry);
  layout.car.rotationY = headingOf(course.entryOutward() * -1.0f);
  layout.waypoints.push_back(course.pointAt(0.0));
  for (int k = 0; k < course.length(); ++k) {
    layout.waypoints.push_back(course.pointAt(k + 0.5));
    // A two-cell road gets stations 0, 0.5, 1, 1.5, 2 and finally 3.6.
    layout.waypoints.push_back(course.pointAt(k + 1.0));
  }
  layout.waypoints.push_back(course.pointAt(course.length() + kDriveEndPastExit));

  const Vec3 out = course.exitOutward();
  // When the road leaves along z, the trigger's wide side must lie along x to span it.
  const bool alongZ = out.x == 0.0f;
  const float across = 0.9f * tileSpace;
  const float along = 0.3f * tileSpace;
  Gate gate;
  gate.position = course.pointAt(course.length() + kGatePastExit);
  gate.rotationY = headingOf(out);
  gate.trigger.center = course.pointAt(course.length() + kTriggerPastExit) + Vec3{0.0f, 0.4f, 0.0f};
  gate.trigger.size = alongZ ? Vec3{across, 1.0f, along} : Vec3{along, 1.0f, across};
  layout.gates.push_back(gate);
  return layout;
}

}  // namespace levels
