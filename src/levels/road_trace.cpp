/*
 * Turns the tiles' openings into an ordered list of road cells, or names what breaks the road.
 * traceRoad() first checks each cell and its neighbours while collecting the openings that face
 * off the board, and only then walks from one end to the other. The walk relies on those checks,
 * which leave it exactly one way on from each cell.
 */
#include "levels/road_trace.h"

#include <algorithm>
#include <string>

#include "levels/board_geometry.h"
#include "levels/tile_openings.h"

namespace levels {

RoadPath RoadPath::reversed() const {
  RoadPath out;
  // Driving the other way enters by the former exit, so the sides swap along with the order.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    out.steps.push_back(RoadStep{it->cell, it->exitSide, it->entrySide});
  }
  return out;
}

bool RoadPath::passes(int cell) const {
  return std::any_of(steps.begin(), steps.end(), [cell](const RoadStep& s) { return s.cell == cell; });
}

namespace {

std::string tileField(int cell) { return "puzzleTiles.tiles[" + std::to_string(cell) + "]"; }

struct EdgeOpening {
  int cell;
  Direction side;
};

Direction otherSide(Openings openings, Direction side) {
  for (Direction d : kAllDirections) {
    if (d != side && openings.has(d)) return d;
  }
  return side;
}

}  // namespace

Result<RoadPath> traceRoad(const PuzzleTilesDescription& board) {
  const BoardGeometry geometry(board._pSize, board.tileSpace);
  std::vector<Openings> openings(static_cast<std::size_t>(geometry.cellCount()));
  for (int cell = 0; cell < geometry.cellCount(); ++cell) {
    if (const auto& tile = board.tiles[static_cast<std::size_t>(cell)]) {
      openings[static_cast<std::size_t>(cell)] = openingsOf(*tile);
    }
  }
  const auto at = [&](int cell) { return openings[static_cast<std::size_t>(cell)]; };

  std::vector<EdgeOpening> ends;
  int roadCells = 0;
  for (int cell = 0; cell < geometry.cellCount(); ++cell) {
    if (at(cell).empty()) continue;
    ++roadCells;
    if (at(cell).count() != 2) {
      return LevelError{"", tileField(cell), "a road tile must have exactly two openings"};
    }
    for (Direction d : kAllDirections) {
      if (!at(cell).has(d)) continue;
      const auto next = geometry.neighbour(cell, d);
      if (!next) {
        ends.push_back({cell, d});
      } else if (!at(*next).has(opposite(d))) {
        return LevelError{"", tileField(cell),
                          "the road of cell " + std::to_string(cell) + " opens " + std::string(directionName(d)) +
                              " into cell " + std::to_string(*next) + ", which has no road facing it"};
      }
    }
  }
  if (roadCells == 0) return LevelError{"", "puzzleTiles.tiles", "the board has no road"};
  if (ends.size() != 2) {
    return LevelError{"", "puzzleTiles.tiles",
                      "the road must reach the board's edge exactly twice (entry and exit), found " +
                          std::to_string(ends.size())};
  }

  RoadPath path;
  // Ends were collected in cell order, so the entry is the end on the lower-numbered cell;
  // reversed() gives the other direction.
  int cell = ends[0].cell;
  Direction entry = ends[0].side;
  // With two openings a cell and an entry from off the board, the walk cannot come back to a cell
  // it has left, so it ends at the other edge opening.
  while (true) {
    const Direction exit = otherSide(at(cell), entry);
    path.steps.push_back(RoadStep{cell, entry, exit});
    const auto next = geometry.neighbour(cell, exit);
    if (!next) break;
    cell = *next;
    entry = opposite(exit);
  }
  // A closed loop beside the road, such as four curves in a ring, has no edge opening and passes
  // the checks above; only the cell count gives it away.
  if (static_cast<int>(path.steps.size()) != roadCells) {
    for (int c = 0; c < geometry.cellCount(); ++c) {
      if (!at(c).empty() && !path.passes(c)) {
        return LevelError{"", tileField(c),
                          "the road of cell " + std::to_string(c) + " is not part of the road from entry to exit"};
      }
    }
  }
  return path;
}

}  // namespace levels
