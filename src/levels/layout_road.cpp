/*
 * Follows the road that the pieces show on a layout, one cell at a time from the level's entry,
 * until it leaves by the exit or breaks off. The constructor works out each block's openings and
 * the other roads once, so trace only looks up the block on a cell, asks wayOn for its second
 * opening and steps across it.
 */
#include "levels/layout_road.h"

#include "levels/other_road.h"
#include "levels/tile_openings.h"

namespace levels {

LayoutRoad::LayoutRoad(const PuzzleTilesDescription& board, RoadPath road)
    : geometry_(board._pSize, board.tileSpace), road_(std::move(road)),
      pieces_(static_cast<std::size_t>(geometry_.cellCount())) {
  for (int block = 0; block < geometry_.cellCount(); ++block) {
    const auto& tile = board.tiles[static_cast<std::size_t>(block)];
    if (tile) pieces_[static_cast<std::size_t>(block)] = openingsOf(*tile);
  }
  forEachOtherRoad(board, road_, RoadPieces::some, [&](const OtherRoad& other) {
    otherRoads_.push_back(other.path);
    return static_cast<int>(otherRoads_.size()) > kMostListedRoads;
  });
  // The visitor stops the search at the 401st road, so the list is incomplete at that point and is
  // dropped rather than passed on as the full set.
  if (static_cast<int>(otherRoads_.size()) > kMostListedRoads) otherRoads_.clear();
}

std::optional<Direction> wayOn(Openings piece, Direction entered) {
  if (piece.count() != 2 || !piece.has(entered)) return std::nullopt;
  for (Direction out : kAllDirections) {
    if (out != entered && piece.has(out)) return out;
  }
  return std::nullopt;
}

std::optional<RoadPath> LayoutRoad::trace(std::span<const int> blockAt) const {
  if (road_.steps.empty()) return std::nullopt;
  RoadPath traced;
  int cell = entry().cell;
  Direction entered = entry().entrySide;
  // A road of two-sided pieces cannot come back to a cell without crossing itself, so it ends
  // within one visit per cell; the bound only guards against a malformed piece set.
  for (int visits = 0; visits < geometry_.cellCount(); ++visits) {
    const int block = blockAt[static_cast<std::size_t>(cell)];
    if (block == BoardState::kEmpty) return std::nullopt;
    const auto out = wayOn(piece(block), entered);
    if (!out) return std::nullopt;
    traced.steps.push_back({cell, entered, *out});
    if (cell == exit().cell && *out == exit().exitSide) return traced;
    const auto next = geometry_.neighbour(cell, *out);
    if (!next) return std::nullopt;
    cell = *next;
    // Leaving through one side means coming into the neighbour by the facing side.
    entered = opposite(*out);
  }
  return std::nullopt;
}

}  // namespace levels
