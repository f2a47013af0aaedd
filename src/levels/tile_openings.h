#pragma once

#include "levels/level_description.h"
#include "levels/openings.h"

namespace levels {

// Road openings of a placed tile: its template's openings turned by its rotation. None for
// fillers, unknown templates and rotations that are not quarter turns about y.
Openings openingsOf(const PuzzleTile& tile);

// Two tiles that may stand in for each other: same template, same openings as placed.
bool equivalentTiles(const PuzzleTile& a, const PuzzleTile& b);

}  // namespace levels
