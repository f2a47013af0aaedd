#pragma once

#include <array>

namespace levels {

// Costs of giving each of up to kMostRows rows (cells a road needs of one kind of piece) one of
// up to kMostColumns columns (the pieces of that kind on the board).
struct AssignmentCosts {
  static constexpr int kMostRows = 25;
  static constexpr int kMostColumns = 25;
  int rows = 0;
  int columns = 0;
  std::array<std::array<int, kMostColumns>, kMostRows> cost{};
};

// The least total cost over ways to give each row its own column (rows <= columns): the
// Hungarian method, quick for the handful of rows and columns a road and its pieces have.
int leastAssignment(const AssignmentCosts& costs);

}  // namespace levels
