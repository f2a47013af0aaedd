#pragma once
// The board's tracer for one level: the whole road any layout shows, from the level's entry to
// its gate, as the car's waypoints over that road's centre line.
#include "levels/level_description.h"
#include "platform/log/log.h"
#include "puzzle/puzzle_tiles.h"

namespace content {

// Empty (only the blocks' own cells win) when the level's own road does not trace; that reaches
// the log as a problem of the level file.
PuzzleTiles::RoadTracer LevelRoadTracer(const levels::LevelDescription& level, engine::Log& log);

}  // namespace content
