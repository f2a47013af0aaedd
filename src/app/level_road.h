#pragma once
// The road of the level being played, as the solver needs it to aim for any whole road (the
// game wins on any): read from the level description its board was built from.
#include <memory>

#include "levels/layout_road.h"
#include "puzzle/puzzle_tiles.h"

namespace app {

// None when the board was not built from a level description or its road does not trace.
std::shared_ptr<const levels::LayoutRoad> RoadOfLevel(const PuzzleTiles& board);

}  // namespace app
