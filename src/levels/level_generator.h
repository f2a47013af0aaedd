#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levels/level_description.h"
#include "levels/level_error.h"

namespace levels {

struct GeneratorOptions {
  int size = 4;
  std::uint64_t seed = 1;
  std::optional<int> moves;  // optimal move count of the scatter; by default grows with size
  LevelInfo::theme theme = LevelInfo::theme::green;
  bool boss = false;
  int blanks = 1;
  std::optional<int> stars;  // 1 to 3; by default 3 on boss levels, else 1 to 3 at random
  // Tutorial script in hierarchy numbers: when given, the scatter is one that these blocks,
  // slid in order, solve in the optimal number of moves.
  std::vector<int> tutorialScript;
  int attempts = 400;
  // Only roads whose pieces lay no other whole road even with some of them (ValidationOptions).
  bool soleRoad = false;
  // Only roads whose pieces lay at most this many other whole roads with some of them (which the
  // game also wins on): fewer roads for a player to come upon instead of the level's own, and a
  // board that stays hard.
  std::optional<int> mostOtherRoads;
  // Road shapes (roadShapeKey) already taken by other levels of the set.
  std::set<std::string> avoidShapes;
};

int defaultMoves(int size);
// The most slides any scatter of a board of this size can need: the diameter of the board with
// all blocks distinct (identical blocks and alternates only shorten solutions).
int reachableMoves(int size);

// What became of the candidate roads a generation drew: the rest were kept or failed later on
// their scatter.
struct RoadTally {
  int drawn = 0;
  int anotherWholeRoad = 0;  // their pieces lay another whole road (with all of them, or some)
  int shapeTaken = 0;        // another level of the set has a road of that shape
  int tooManyOtherRoads = 0; // their pieces lay more other roads than mostOtherRoads
};

// A complete level that passes validation; the same options always give the same level.
Result<LevelDescription> generateLevel(const GeneratorOptions& options, RoadTally* tally = nullptr);

}  // namespace levels
