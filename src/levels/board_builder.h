#pragma once

#include <vector>

#include "levels/level_description.h"
#include "levels/rng.h"
#include "levels/road_trace.h"

namespace levels {

struct BoardPlan {
  int size = 4;
  float tileSpace = 1.1f;
  RoadPath road;
  std::vector<int> blanks;  // not on the road
  LevelInfo::theme theme = LevelInfo::theme::green;
  int stars = 1;
};

// The road tile that joins a step's two sides (a straight takes one of its two looks at random).
PuzzleTile roadTileFor(const RoadStep& step, Rng& rng);

// The solved board of a plan: road tiles along the road, the theme's ground block elsewhere,
// every tile listing the cells of its identical tiles as alternates, stars spread over road
// cells, and the theme's decorations on about half the ground blocks. The scatter order is
// left as the identity for the caller to set.
PuzzleTilesDescription buildBoard(const BoardPlan& plan, Rng& rng);

}  // namespace levels
