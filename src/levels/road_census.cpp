/*
 * Walks every road that crosses a small board from edge to edge without revisiting a cell, and
 * counts those that are long enough and those for which findOtherRoad finds no rival. The
 * depth-first walk shares visited_, road_ and board_, and each step undoes its own changes before
 * the next is tried.
 */
#include "levels/road_census.h"

#include <set>
#include <string>
#include <vector>

#include "levels/board_builder.h"
#include "levels/board_geometry.h"
#include "levels/other_road.h"
#include "levels/road_shape.h"

namespace levels {

namespace {

class Census {
 public:
  Census(int size, int minLength)
      : geometry_(size, 1.0f), minLength_(minLength), visited_(static_cast<std::size_t>(size * size), false) {
    board_._pSize = size;
    board_.tiles.assign(static_cast<std::size_t>(size * size), std::nullopt);
  }

  // Meant for one call per Census, since the tallies are not reset.
  RoadCensus run() {
    for (int cell = 0; cell < geometry_.cellCount(); ++cell) {
      for (Direction entry : kAllDirections) {
        // Roads start only on sides facing off the board, so a corner cell of a larger board
        // starts two. A road is also met again from its far end and counted there too.
        if (geometry_.neighbour(cell, entry)) continue;
        visited_[static_cast<std::size_t>(cell)] = true;
        extend(cell, entry);
        visited_[static_cast<std::size_t>(cell)] = false;
      }
    }
    for (const auto& [key, length] : shapes_) ++census_.soleShapesByLength[length];
    return census_;
  }

 private:
  void extend(int cell, Direction entry) {
    for (Direction out : kAllDirections) {
      if (out == entry) continue;
      const auto next = geometry_.neighbour(cell, out);
      road_.steps.push_back({cell, entry, out});
      if (!next) {
        if (static_cast<int>(road_.steps.size()) >= minLength_) count();
      } else if (!visited_[static_cast<std::size_t>(*next)]) {
        visited_[static_cast<std::size_t>(*next)] = true;
        extend(*next, opposite(out));
        visited_[static_cast<std::size_t>(*next)] = false;
      }
      road_.steps.pop_back();
    }
  }

  void count() {
    ++census_.roads;
    // The board holds this road's tiles alone during the check, and they are cleared again below
    // for the next road.
    for (const RoadStep& step : road_.steps) board_.tiles[static_cast<std::size_t>(step.cell)] = roadTileFor(step, rng_);
    if (!findOtherRoad(board_, road_, RoadPieces::some)) {
      ++census_.soleRoads;
      shapes_.emplace(roadShapeKey(board_), static_cast<int>(road_.steps.size()));
    }
    for (const RoadStep& step : road_.steps) board_.tiles[static_cast<std::size_t>(step.cell)].reset();
  }

  BoardGeometry geometry_;
  int minLength_;
  std::vector<bool> visited_;
  PuzzleTilesDescription board_;
  RoadPath road_;
  Rng rng_{0};
  // Roads with equal key and length collapse into one entry, so shapes are counted once however
  // many roads share them.
  std::set<std::pair<std::string, int>> shapes_;
  RoadCensus census_;
};

}  // namespace

int RoadCensus::soleShapes() const {
  int total = 0;
  for (const auto& [length, shapes] : soleShapesByLength) total += shapes;
  return total;
}

RoadCensus takeRoadCensus(int size, int minLength) {
  if (size < 1) return {};
  return Census(size, minLength).run();
}

}  // namespace levels
