/*
 * Turns a template's openings by the tile's placement, and compares tiles on the result.
 */
#include "levels/tile_openings.h"

#include "levels/tile_catalogue.h"

namespace levels {

Openings openingsOf(const PuzzleTile& tile) {
  const TileTemplate* t = findTemplate(tile._objRef);
  const auto turns = quarterTurnsOf(tile._rotationn.x, tile._rotationn.y, tile._rotationn.z);
  if (!t || !turns) return {};
  return t->openings.rotated(*turns);
}

bool equivalentTiles(const PuzzleTile& a, const PuzzleTile& b) {
  // Rotations may differ, as long as the turned openings coincide.
  return a._objRef == b._objRef && openingsOf(a) == openingsOf(b);
}

}  // namespace levels
