#pragma once

#include <vector>

#include "levels/direction.h"
#include "levels/level_description.h"
#include "levels/level_error.h"

namespace levels {

// One cell of the road in driving order, with the sides the road comes in by and leaves by.
struct RoadStep {
  int cell = 0;
  Direction entrySide = Direction::forward;
  Direction exitSide = Direction::back;

  bool isStraight() const { return entrySide == opposite(exitSide); }
};

// The road of the solved board, from one end at the board's edge to the other. The first
// step's entry side and the last step's exit side face off the board.
struct RoadPath {
  std::vector<RoadStep> steps;

  RoadPath reversed() const;
  bool passes(int cell) const;
};

// Traces the solved board's road: it must be one connected road between two openings on the
// board's edge, every road tile on it and no opening left dangling. Expects a description
// that passed checkStructure.
Result<RoadPath> traceRoad(const PuzzleTilesDescription& board);

}  // namespace levels
