/*
 * Writes a board's road as text that does not depend on how the board is turned or mirrored.
 * keyUnder() gives the text under one symmetry, and roadShapeKey() keeps the smallest of the
 * eight, which symmetric boards share.
 */
#include "levels/road_shape.h"

#include <algorithm>

#include "levels/tile_openings.h"

namespace levels {

namespace {

// One of the eight symmetries of the square: `turns` quarter turns clockwise, after a
// left-right mirroring when `mirrored`.
struct Symmetry {
  int turns;
  bool mirrored;

  std::pair<int, int> cell(int row, int column, int n) const {
    if (mirrored) column = n - 1 - column;
    for (int t = 0; t < turns; ++t) {
      // A quarter turn takes (row, column) to (column, n - 1 - row): with n = 3, (0, 0) goes to
      // (0, 2). The new row waits in r because the column still needs the old one.
      const int r = column;
      column = n - 1 - row;
      row = r;
    }
    return {row, column};
  }

  Direction side(Direction d) const {
    // Mirrors before turning, as cell() does; in another order the openings would no longer match
    // their cells.
    if (mirrored && (d == Direction::left || d == Direction::right)) d = opposite(d);
    return turnedClockwise(d, turns);
  }
};

std::string keyUnder(const PuzzleTilesDescription& board, Symmetry s) {
  const int n = board._pSize;
  std::string key(static_cast<std::size_t>(n * n), '0');
  for (int cell = 0; cell < n * n; ++cell) {
    const auto& tile = board.tiles[static_cast<std::size_t>(cell)];
    if (!tile) continue;
    const Openings openings = openingsOf(*tile);
    if (openings.empty()) continue;  // ground and empty cells are not part of the road's look
    int bits = 0;
    for (Direction d : kAllDirections) {
      if (openings.has(d)) bits |= 1 << static_cast<int>(s.side(d));
    }
    const auto [row, column] = s.cell(cell / n, cell % n, n);
    key[static_cast<std::size_t>(row * n + column)] = static_cast<char>('a' + bits);
  }
  return std::to_string(n) + ":" + key;
}

}  // namespace

std::string roadShapeKey(const PuzzleTilesDescription& board) {
  std::string best;
  for (int turns = 0; turns < 4; ++turns) {
    for (bool mirrored : {false, true}) {
      const std::string key = keyUnder(board, Symmetry{turns, mirrored});
      if (best.empty() || key < best) best = key;
    }
  }
  return best;
}

}  // namespace levels
