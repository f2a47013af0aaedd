#pragma once

#include <optional>

#include "levels/direction.h"
#include "levels/vec3.h"

namespace levels {

// An n x n board: cells numbered row by row from 0; cell (r, c) has its centre at
// (tileSpace * c, 0, -tileSpace * r).
class BoardGeometry {
 public:
  BoardGeometry(int size, float tileSpace) : size_(size), tileSpace_(tileSpace) {}

  int size() const { return size_; }
  float tileSpace() const { return tileSpace_; }
  int cellCount() const { return size_ * size_; }
  bool contains(int cell) const { return cell >= 0 && cell < cellCount(); }
  int row(int cell) const { return cell / size_; }
  int column(int cell) const { return cell % size_; }
  int cellAt(int row, int column) const { return row * size_ + column; }

  // The neighbouring cell that way, none past the board's edge.
  std::optional<int> neighbour(int cell, Direction d) const;
  int manhattan(int a, int b) const;

  Vec3 cellCentre(int cell) const;
  // Midpoint of the cell's side that way.
  Vec3 sideMidpoint(int cell, Direction d) const;

 private:
  int size_;
  float tileSpace_;
};

}  // namespace levels
