/*
 * Searches for whole roads by depth-first backtracking over the level road's pieces, and turns a
 * found road into text or a board layout. The search walks cell by cell from the entry and hands
 * each finished road that differs from the level's to the visitor, whose true return unwinds the
 * whole search. Finding one road is the same search with a visitor that stops at once.
 */
#include "levels/other_road.h"

#include "levels/board_geometry.h"
#include "levels/tile_openings.h"

namespace levels {

namespace {

// One kind of road piece (openings as placed) and the blocks that carry it.
struct PieceKind {
  Openings openings;
  std::vector<int> blocks;
  std::size_t used = 0;
};

class OtherRoadSearch {
 public:
  OtherRoadSearch(const PuzzleTilesDescription& board, const RoadPath& road, RoadPieces use,
                  const std::function<bool(const OtherRoad&)>& visit)
      : geometry_(board._pSize, board.tileSpace), road_(road), use_(use), visit_(visit),
        visited_(static_cast<std::size_t>(geometry_.cellCount()), false) {
    for (const RoadStep& step : road.steps) {
      // On the solved board a block's index equals its cell, so step.cell picks the tile here and
      // is stored as the block below. Each road cell must hold a tile.
      const Openings piece = openingsOf(*board.tiles[static_cast<std::size_t>(step.cell)]);
      PieceKind* kind = nullptr;
      for (PieceKind& k : kinds_) kind = k.openings == piece ? &k : kind;
      if (!kind) kind = &kinds_.emplace_back(PieceKind{piece, {}, 0});
      kind->blocks.push_back(step.cell);
    }
  }

  void run() {
    const RoadStep& first = road_.steps.front();
    walk(first.cell, first.entrySide);
  }

 private:
  bool walk(int cell, Direction entered) {
    const RoadStep& last = road_.steps.back();
    visited_[static_cast<std::size_t>(cell)] = true;
    // Choosing a kind rather than a block yields a road once, not once per permutation of equal
    // pieces: three equal straights would otherwise repeat it 3! = 6 times.
    for (PieceKind& kind : kinds_) {
      if (kind.used == kind.blocks.size() || !kind.openings.has(entered)) continue;
      for (Direction out : kAllDirections) {
        if (out == entered || !kind.openings.has(out)) continue;
        found_.path.steps.push_back({cell, entered, out});
        // The first `used` blocks of a kind are those on the current path; the undo below runs in
        // reverse order to keep it so.
        found_.blocks.push_back(kind.blocks[kind.used++]);
        const bool done = cell == last.cell && out == last.exitSide ? isOther() && visit_(found_) : goOn(cell, out);
        // The path is left as it stands, so a search object serves a single run.
        if (done) return true;
        --kind.used;
        found_.blocks.pop_back();
        found_.path.steps.pop_back();
      }
    }
    visited_[static_cast<std::size_t>(cell)] = false;
    return false;
  }

  bool goOn(int cell, Direction out) {
    const auto next = geometry_.neighbour(cell, out);
    return next && !visited_[static_cast<std::size_t>(*next)] && walk(*next, opposite(out));
  }

  // The same cells in the same order take the same sides, so the same pieces: the level's road.
  bool isOther() const {
    const auto& steps = found_.path.steps;
    // Each step uses up one piece, so a road of another length can only be shorter, with pieces
    // left over.
    if (steps.size() != road_.steps.size()) return use_ == RoadPieces::some;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i].cell != road_.steps[i].cell) return true;
    }
    return false;
  }

  BoardGeometry geometry_;
  const RoadPath& road_;
  RoadPieces use_;
  const std::function<bool(const OtherRoad&)>& visit_;
  std::vector<PieceKind> kinds_;
  std::vector<bool> visited_;
  OtherRoad found_;
};

}  // namespace

std::optional<OtherRoad> findOtherRoad(const PuzzleTilesDescription& board, const RoadPath& road, RoadPieces use) {
  std::optional<OtherRoad> first;
  forEachOtherRoad(board, road, use, [&](const OtherRoad& other) {
    first = other;
    return true;
  });
  return first;
}

void forEachOtherRoad(const PuzzleTilesDescription& board, const RoadPath& road, RoadPieces use,
                      const std::function<bool(const OtherRoad&)>& visit) {
  // run() reads the first and last step, so an empty road must stop here.
  if (!road.steps.empty()) OtherRoadSearch(board, road, use, visit).run();
}

std::string describeOtherRoad(const OtherRoad& other) {
  std::string cells, pieces, blocks;
  for (std::size_t k = 0; k < other.path.steps.size(); ++k) {
    const RoadStep& step = other.path.steps[k];
    const std::string gap = k == 0 ? "" : " ";
    cells += gap + std::to_string(step.cell);
    pieces += gap + Openings{step.entrySide, step.exitSide}.glyph();
    blocks += gap + std::to_string(other.blocks[k] + 1);
  }
  return "cells " + cells + ", pieces " + pieces + ", blocks " + blocks;
}

BoardState layoutShowing(const PuzzleTilesDescription& board, const OtherRoad& other) {
  const int cells = board._pSize * board._pSize;
  std::vector<int> blockAt(static_cast<std::size_t>(cells), BoardState::kEmpty);
  std::vector<bool> placed(static_cast<std::size_t>(cells), false);
  for (std::size_t k = 0; k < other.path.steps.size(); ++k) {
    blockAt[static_cast<std::size_t>(other.path.steps[k].cell)] = other.blocks[k];
    placed[static_cast<std::size_t>(other.blocks[k])] = true;
  }
  int free = 0;
  for (int block = 0; block < cells; ++block) {
    if (!board.tiles[static_cast<std::size_t>(block)] || placed[static_cast<std::size_t>(block)]) continue;
    while (blockAt[static_cast<std::size_t>(free)] != BoardState::kEmpty) ++free;
    // `free` need not advance here: the cell is now filled, so the next block's loop steps past
    // it. With the road on cells 0 and 1 of a full 2x2 board, the leftover blocks take cells 2 and
    // 3.
    blockAt[static_cast<std::size_t>(free)] = block;
  }
  return BoardState(board._pSize, std::move(blockAt));
}

}  // namespace levels
