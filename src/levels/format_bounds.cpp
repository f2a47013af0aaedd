/*
 * Checks a level's counts, positions and trigger sizes against the fixed limits and gathers an
 * error for each broken rule found. Lists over their limit are reported once and their elements
 * are not examined, which bounds both the work and the number of errors. Positions pass through a
 * shared range check before the height check, so one vector yields at most one error.
 */
#include "levels/format_bounds.h"

#include <cmath>
#include <string>

namespace levels {
namespace {

std::string indexed(const std::string& field, std::size_t i) { return field + "[" + std::to_string(i) + "]"; }

class BoundsCheck {
 public:
  explicit BoundsCheck(const LevelDescription& level) : level_(level), tile_(level.puzzleTiles.tileSpace) {}

  std::vector<LevelError> run() {
    const auto& p = level_.puzzleTiles;
    const std::size_t cells = static_cast<std::size_t>(p._pSize) * static_cast<std::size_t>(p._pSize);
    if (p.extraObjs.size() > cells) report("puzzleTiles.extraObjs", "more decorations than cells");
    for (std::size_t i = 0; i < p.tiles.size(); ++i)
      if (p.tiles[i] && p.tiles[i]->alterIndexes.size() >= cells)
        report(indexed("puzzleTiles.tiles", i) + ".alterIndexes", "more alternates than other cells");
    onRoad("car.position", level_.car.position);
    checkWaypoints();
    checkGates();
    if (level_.tutorial && level_.tutorial->steps.size() > static_cast<std::size_t>(kMaxTutorialSteps))
      report("tutorial.steps", "at most " + std::to_string(kMaxTutorialSteps) + " steps");
    // Moves the errors out, so run is meant to be called once per object.
    return std::move(errors_);
  }

 private:
  static std::string number(float value) {
    std::string text = std::to_string(value);
    // std::to_string writes six decimals: 50 becomes "50.000000", then "50." and finally "50",
    // while 0.05 keeps its digits.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  void report(std::string field, std::string reason) {
    errors_.push_back(LevelError{"", std::move(field), std::move(reason)});
  }

  bool within(const std::string& field, Vec3 v) {
    for (float c : {v.x, v.y, v.z}) {
      // Written as a negated comparison so that NaN, which compares false with everything, is
      // reported too.
      if (!(std::fabs(c) <= kMaxCoordinate)) {
        report(field, "coordinates lie within " + number(kMaxCoordinate) + " of the board's centre");
        return false;
      }
    }
    return true;
  }

  void onRoad(const std::string& field, Vec3 v) {
    if (within(field, v) && std::fabs(v.y) > kRoadHeightTolerance) report(field, "not on the road (height must be 0)");
  }

  void checkWaypoints() {
    const auto& points = level_.waypoints;
    if (points.size() > static_cast<std::size_t>(kMaxWaypoints)) {
      report("waypoints", "at most " + std::to_string(kMaxWaypoints) + " waypoints");
      return;
    }
    for (std::size_t i = 0; i < points.size(); ++i) onRoad(indexed("waypoints", i), points[i]);
  }

  void checkGates() {
    const auto& gates = level_.gates;
    if (gates.size() > static_cast<std::size_t>(kMaxGates)) {
      report("gates", "at most " + std::to_string(kMaxGates) + " gates");
      return;
    }
    for (std::size_t i = 0; i < gates.size(); ++i) {
      const std::string field = indexed("gates", i);
      onRoad(field + ".position", gates[i].position);
      const TriggerBox& box = gates[i].trigger;
      // A bad gate position does not stop the trigger checks, but a centre out of range skips the
      // size and top checks for this gate.
      if (!within(field + ".trigger.center", box.center)) continue;
      const float side = kMaxTriggerSideTiles * tile_;
      for (float s : {box.size.x, box.size.y, box.size.z}) {
        // Rejects zero, negative and NaN sides as well as ones that are too long. One error covers
        // all three sides.
        if (!(s > 0.0f && s <= side)) {
          report(field + ".trigger.size", "each side is at most " + number(kMaxTriggerSideTiles) + " tiles");
          break;
        }
      }
      // The top is the centre plus half the height: with a tile space of 1, centre 0.4 and height
      // 1 reach 0.9 and pass, while centre 0.6 reaches 1.1 and is reported.
      if (box.center.y + box.size.y / 2 > kMaxTriggerTopTiles * tile_)
        report(field + ".trigger", "its top is at most " + number(kMaxTriggerTopTiles) +
                                       " tile above the road, or it stands in front of the blocks");
    }
  }

  const LevelDescription& level_;
  float tile_;
  std::vector<LevelError> errors_;
};

}  // namespace

std::vector<LevelError> checkFormatBounds(const LevelDescription& level) { return BoundsCheck(level).run(); }

}  // namespace levels
