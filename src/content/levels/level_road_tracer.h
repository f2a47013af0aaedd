#pragma once
// The board's tracer for one level: the whole road any layout shows, from the level's entry to
// its gate, as the car's waypoints over that road's centre line.
#include "levels/level_description.h"
#include "puzzle/puzzle_tiles.h"

namespace content {

// Empty (only the blocks' own cells win) when the level's own road does not trace, a fault the
// level's open check reports.
PuzzleTiles::RoadTracer LevelRoadTracer(const levels::LevelDescription& level);

}  // namespace content
