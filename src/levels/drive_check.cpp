/*
 * Checks that a level's car, waypoints, driving curve and gates fit a road course, collecting
 * errors instead of stopping at the first. Positions are turned into stations along the course:
 * negative before the entry, one unit per road cell, and above the course length past the exit.
 * The steps run in a fixed order because each leaves state for later ones: the car's station
 * starts the waypoint order, the last waypoint's station limits the gates, and the curve's samples
 * are tested against the triggers. A separate helper chooses which end of a traced road is the
 * entry by where the car stands.
 */
#include "levels/drive_check.h"

#include <cmath>
#include <numbers>
#include <string>

#include "levels/drive_path.h"

namespace levels {

namespace {

constexpr int kSamplesPerSection = 12;

// x comes before z so that the angle is measured from forward: (0,0,1) gives 0, right gives 90 and
// left gives -90.
double headingDegrees(Vec3 direction) {
  return std::atan2(direction.x, direction.z) * 180.0 / std::numbers::pi;
}

// Difference of two headings in degrees, folded into 0..180.
double headingGap(double a, double b) {
  // Headings need not be normalised first: 350 and 10 differ by 340, which folds to 20.
  const double d = std::fmod(std::abs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

bool insideBox(const TriggerBox& box, Vec3 p) {
  return std::abs(p.x - box.center.x) <= box.size.x / 2 && std::abs(p.y - box.center.y) <= box.size.y / 2 &&
         std::abs(p.z - box.center.z) <= box.size.z / 2;
}

std::string waypointField(std::size_t i) { return "waypoints[" + std::to_string(i) + "]"; }

class DriveChecker {
 public:
  // Level and course are kept by reference and must outlive the checker.
  DriveChecker(const LevelDescription& level, const RoadCourse& course, const DriveTolerance& tolerance)
      : level_(level), course_(course), ts_(level.puzzleTiles.tileSpace), tolerance_(tolerance) {}

  std::vector<LevelError> run() {
    // Without a valid car station the waypoints have nothing to be ordered against, so the other
    // steps are skipped.
    if (!checkCar()) return errors_;
    checkWaypoints();
    checkCurve();
    checkGates();
    return errors_;
  }

 private:
  void report(std::string field, std::string reason) {
    errors_.push_back(LevelError{"", std::move(field), std::move(reason)});
  }

  // Empty both when the course cannot locate the point and when it lies too far from the centre
  // line. The tolerance is in tile spaces, hence the scaling by ts_.
  std::optional<CoursePoint> onRoad(Vec3 p, double tolerance) const {
    auto at = course_.locate(p);
    if (!at || at->offset > tolerance * ts_) return std::nullopt;
    return at;
  }

  bool checkCar() {
    const auto at = onRoad(level_.car.position, tolerance_.marker);
    if (!at || at->station >= 0.0) {
      report("car.position", "the car must stand on the road's approach, in front of the entry");
      return false;
    }
    carStation_ = at->station;
    // The entry's outward direction points away from the board, so the car has to face its
    // opposite.
    const double wanted = headingDegrees(course_.entryOutward() * -1.0f);
    if (headingGap(level_.car.rotationY, wanted) > 1.0) {
      report("car.rotationY", "the car must face the board along the road (" + std::to_string(std::lround(wanted)) +
                                  " degrees)");
    }
    return true;
  }

  void checkWaypoints() {
    const auto& points = level_.waypoints;
    std::vector<bool> cellVisited(static_cast<std::size_t>(course_.length()), false);
    double previous = carStation_;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto at = onRoad(points[i], tolerance_.marker);
      if (!at) {
        report(waypointField(i), "the waypoint is off the road");
        return;
      }
      // Stations must rise strictly, starting from the car's. The first bad waypoint ends this
      // step, so the cells after it are not reported as missing too.
      if (at->station <= previous) {
        report(waypointField(i), "the waypoint is out of driving order");
        return;
      }
      previous = at->station;
      const double index = std::floor(at->station);
      // A waypoint exactly on a cell border counts for neither cell: station 2.5 marks cell 2,
      // station 2.0 marks none. Stations on the approach or past the exit mark none either.
      if (at->station > index && index >= 0 && index < course_.length()) {
        cellVisited[static_cast<std::size_t>(index)] = true;
      }
    }
    lastStation_ = previous;
    for (std::size_t k = 0; k < cellVisited.size(); ++k) {
      if (!cellVisited[k]) {
        report("waypoints", "no waypoint inside road cell " + std::to_string(course_.path().steps[k].cell) +
                                " (step " + std::to_string(k) + " of the road)");
      }
    }
  }

  void checkCurve() {
    // Must match the test in sampleDrive, which puts the car's position in front of the waypoints
    // under the same condition. With the car added, section 0 runs from the car to waypoint 0;
    // without it, from waypoint 0 to waypoint 1.
    const bool carPrepended = level_.waypoints.empty() || !(level_.waypoints.front() == level_.car.position);
    for (const DriveSample& s : sampleDrive(level_.car.position, level_.waypoints, kSamplesPerSection)) {
      const auto at = onRoad(s.position, tolerance_.drive);
      if (!at) {
        const int to = carPrepended ? s.section : s.section + 1;
        const std::string from = (carPrepended && s.section == 0) ? "the car" : waypointField(static_cast<std::size_t>(to - 1));
        report("waypoints", "the drive leaves the road between " + from + " and " + waypointField(static_cast<std::size_t>(to)));
        return;
      }
      // Only samples up to the first one off the road are kept, so the gate check sees just that
      // part of the drive.
      samples_.push_back({s.position, at->station});
    }
  }

  void checkGates() {
    const double exitHeading = headingDegrees(course_.exitOutward());
    for (std::size_t i = 0; i < level_.gates.size(); ++i) {
      const Gate& gate = level_.gates[i];
      const std::string field = "gates[" + std::to_string(i) + "]";
      const auto at = onRoad(gate.position, tolerance_.marker);
      if (!at || at->station <= course_.length()) {
        report(field + ".position", "the gate must stand on the road past the exit");
        continue;
      }
      const double gap = headingGap(gate.rotationY, exitHeading);
      // A gate may face either way along the road, so gaps near 0 and near 180 both pass: for an
      // exit heading of 90, a gate at 270 is accepted.
      if (gap > 1.0 && gap < 179.0) {
        report(field + ".rotationY", "the gate must stand across the road");
      }
      // The drive ends at the last waypoint, so that one must lie beyond the gate.
      if (at->station >= lastStation_) {
        report(field + ".position", "the drive must pass through the gate: add a waypoint beyond it");
      }
      bool triggered = false;
      for (const auto& [position, station] : samples_) {
        // A sample inside the box counts only while its station is still before the gate's.
        triggered = triggered || (station < at->station && insideBox(gate.trigger, position));
      }
      if (!triggered) report(field + ".trigger", "the car's drive does not pass the trigger before the gate");
    }
  }

  struct Sample {
    Vec3 position;
    double station;
  };

  const LevelDescription& level_;
  const RoadCourse& course_;
  double ts_;
  DriveTolerance tolerance_;
  double carStation_ = 0.0;
  // Station of the last waypoint, or of the car when there are no waypoints.
  double lastStation_ = 0.0;
  std::vector<Sample> samples_;
  std::vector<LevelError> errors_;
};

}  // namespace

std::vector<LevelError> checkDrive(const LevelDescription& level, const RoadCourse& course,
                                   const DriveTolerance& tolerance) {
  return DriveChecker(level, course, tolerance).run();
}

bool carStandsAtEntry(const LevelDescription& level, const RoadCourse& course, const DriveTolerance& tolerance) {
  const auto at = course.locate(level.car.position);
  return at && at->station < 0.0 && at->offset <= tolerance.marker * level.puzzleTiles.tileSpace;
}

}  // namespace levels

namespace levels {

RoadPath drivingOrder(const LevelDescription& level, const RoadPath& road) {
  const BoardGeometry geometry(level.puzzleTiles._pSize, level.puzzleTiles.tileSpace);
  // The road as traced is tried first, then its reverse. When the car stands at neither entry the
  // traced order is returned unchanged.
  if (carStandsAtEntry(level, RoadCourse(geometry, road))) return road;
  RoadPath reversed = road.reversed();
  if (carStandsAtEntry(level, RoadCourse(geometry, reversed))) return reversed;
  return road;
}

}  // namespace levels
