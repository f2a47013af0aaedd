/*
 * Does the grid arithmetic for a square board: steps between cells, distances, and positions in
 * space. Cell numbers are not checked here, so callers must pass cells on the board.
 */
#include "levels/board_geometry.h"

#include <cmath>
#include <cstdlib>

namespace levels {

std::optional<int> BoardGeometry::neighbour(int cell, Direction d) const {
  const int r = row(cell) + rowStep(d);
  const int c = column(cell) + columnStep(d);
  // The column needs its own test: in a board 4 wide, row 0 and column 4 would otherwise come out
  // as cell 4, the start of the next row.
  if (r < 0 || r >= size_ || c < 0 || c >= size_) return std::nullopt;
  return cellAt(r, c);
}

int BoardGeometry::manhattan(int a, int b) const {
  return std::abs(row(a) - row(b)) + std::abs(column(a) - column(b));
}

Vec3 BoardGeometry::cellCentre(int cell) const {
  return {tileSpace_ * static_cast<float>(column(cell)), 0.0f,
          -tileSpace_ * static_cast<float>(row(cell))};
}

Vec3 BoardGeometry::sideMidpoint(int cell, Direction d) const {
  return cellCentre(cell) + unitVector(d) * (0.5f * tileSpace_);
}

}  // namespace levels
