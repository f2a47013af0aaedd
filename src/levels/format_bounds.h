#pragma once
// Limits on the counts and sizes a level file may ask for, so that no file makes the game do
// unbounded work or build a level it cannot play (docs/levels.md lists them).
#include <vector>

#include "levels/level_description.h"
#include "levels/level_error.h"

namespace levels {

inline constexpr int kMaxGates = 4;
inline constexpr int kMaxWaypoints = 200;
inline constexpr int kMaxTutorialSteps = 200;
// Every position lies within this distance of the board's centre on each axis.
inline constexpr float kMaxCoordinate = 50.0f;
// The road surface is at height 0; the drive stays on it.
inline constexpr float kRoadHeightTolerance = 0.05f;
// A trigger box is at most this many tiles on a side, and its top at most this many tiles
// above the road: a taller one stands in front of the blocks and takes the player's swipes.
inline constexpr float kMaxTriggerSideTiles = 2.0f;
inline constexpr float kMaxTriggerTopTiles = 1.0f;

// One error per broken limit (fields as the reader names them); empty when all hold.
std::vector<LevelError> checkFormatBounds(const LevelDescription& level);

}  // namespace levels
