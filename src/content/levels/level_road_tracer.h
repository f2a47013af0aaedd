#pragma once
// The board's tracer for one level: the whole road any layout shows, from the level's entry to
// its gate, as the car's waypoints over that road's centre line.
#include <memory>

#include "levels/layout_road.h"
#include "puzzle/puzzle_tiles.h"

namespace content {

// Empty (only the blocks' own cells win) without a road: the level's own road does not trace, a
// fault the level's open check reports.
PuzzleTiles::RoadTracer LevelRoadTracer(std::shared_ptr<const levels::LayoutRoad> layout);

}  // namespace content
