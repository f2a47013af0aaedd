/*
 * Looks up the block on each road cell in the solved board's tile list, where a block's number is
 * its solved cell, so blocks with equivalent tiles may swap places.
 */
#include "levels/road_integrity.h"

#include "levels/tile_openings.h"

namespace levels {

bool roadIsWhole(const PuzzleTilesDescription& board, const RoadPath& road, const BoardState& state) {
  for (const RoadStep& step : road.steps) {
    const int block = state.blockAt(step.cell);
    if (block == BoardState::kEmpty) return false;
    const auto& placed = board.tiles[static_cast<std::size_t>(block)];
    const auto& wanted = board.tiles[static_cast<std::size_t>(step.cell)];
    if (!placed || !wanted || !equivalentTiles(*placed, *wanted)) return false;
  }
  return true;
}

}  // namespace levels
