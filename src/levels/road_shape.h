#pragma once

#include <string>

#include "levels/level_description.h"

namespace levels {

// A key for the shape of the solved board's road that is the same for boards whose roads only
// differ by a rotation or a mirroring of the board: roads of equal keys look alike to a player.
std::string roadShapeKey(const PuzzleTilesDescription& board);

}  // namespace levels
