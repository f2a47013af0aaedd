#include "levels/second_route.h"

#include "levels/board_geometry.h"
#include "levels/tile_openings.h"

namespace levels {

namespace {

// Self-avoiding walks from the entry, each cell taking one of the pieces still unused whose
// openings join the side it is entered by; small boards keep this to a few thousand walks.
class RouteSearch {
 public:
  RouteSearch(const PuzzleTilesDescription& board, const RoadPath& road)
      : geometry_(board._pSize, board.tileSpace), road_(road),
        visited_(static_cast<std::size_t>(geometry_.cellCount()), false) {
    for (const RoadStep& step : road.steps) {
      const Openings piece = openingsOf(*board.tiles[static_cast<std::size_t>(step.cell)]);
      bool counted = false;
      for (auto& [openings, count] : pieces_) {
        if (openings == piece) {
          ++count;
          counted = true;
        }
      }
      if (!counted) pieces_.emplace_back(piece, 1);
    }
  }

  std::optional<std::vector<int>> run() {
    const RoadStep& first = road_.steps.front();
    if (walk(first.cell, first.entrySide)) return route_;
    return std::nullopt;
  }

 private:
  bool walk(int cell, Direction entered) {
    const RoadStep& last = road_.steps.back();
    visited_[static_cast<std::size_t>(cell)] = true;
    route_.push_back(cell);
    for (auto& [openings, count] : pieces_) {
      if (count == 0 || !openings.has(entered)) continue;
      for (Direction out : kAllDirections) {
        if (out == entered || !openings.has(out)) continue;
        --count;
        const bool found = cell == last.cell && out == last.exitSide ? isSecond() : goOn(cell, out);
        ++count;
        if (found) return true;
      }
    }
    route_.pop_back();
    visited_[static_cast<std::size_t>(cell)] = false;
    return false;
  }

  bool goOn(int cell, Direction out) {
    const auto next = geometry_.neighbour(cell, out);
    return next && !visited_[static_cast<std::size_t>(*next)] && walk(*next, opposite(out));
  }

  // A road, like the solved board's, uses every road piece: one left over would dangle.
  bool isSecond() const {
    if (route_.size() != road_.steps.size()) return false;
    for (std::size_t i = 0; i < route_.size(); ++i) {
      if (route_[i] != road_.steps[i].cell) return true;
    }
    return false;
  }

  BoardGeometry geometry_;
  const RoadPath& road_;
  std::vector<std::pair<Openings, int>> pieces_;
  std::vector<bool> visited_;
  std::vector<int> route_;
};

}  // namespace

std::optional<std::vector<int>> findSecondRoute(const PuzzleTilesDescription& board, const RoadPath& road) {
  return RouteSearch(board, road).run();
}

}  // namespace levels
