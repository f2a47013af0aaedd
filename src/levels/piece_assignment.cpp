/*
 * Solves the assignment one row at a time. Each new row looks for the cheapest path to a free
 * column, over costs reduced by the potentials, and rows placed earlier shift along that path to
 * make room.
 */
#include "levels/piece_assignment.h"

#include <limits>

namespace levels {

int leastAssignment(const AssignmentCosts& costs) {
  const int rows = costs.rows;
  const int columns = costs.columns;
  if (rows == 0) return 0;
  // A quarter of the range leaves room for adding and subtracting potentials without overflow.
  constexpr int kFar = std::numeric_limits<int>::max() / 4;
  constexpr std::size_t kSlots = AssignmentCosts::kMostColumns + 1;
  // Potentials u (rows) and v (columns), 1-based, with column 0 where each row's search starts;
  // match[c] is the row given column c (0: none).
  std::array<int, AssignmentCosts::kMostRows + 1> u{};
  std::array<int, kSlots> v{}, match{}, way{};
  for (int r = 1; r <= rows; ++r) {
    match[0] = r;
    std::size_t column = 0;
    std::array<int, kSlots> least;
    least.fill(kFar);
    std::array<bool, kSlots> used{};
    do {
      used[column] = true;
      const int row = match[column];
      int delta = kFar;
      std::size_t next = 0;
      for (std::size_t c = 1; c <= static_cast<std::size_t>(columns); ++c) {
        if (used[c]) continue;
        const int reduced = costs.cost[static_cast<std::size_t>(row - 1)][c - 1] - u[static_cast<std::size_t>(row)] - v[c];
        if (reduced < least[c]) {
          least[c] = reduced;
          way[c] = static_cast<int>(column);
        }
        if (least[c] < delta) {
          delta = least[c];
          next = c;
        }
      }
      // Lowers the cheapest edge to zero while the matched edges reached so far stay at zero.
      for (std::size_t c = 0; c <= static_cast<std::size_t>(columns); ++c) {
        if (used[c]) {
          u[static_cast<std::size_t>(match[c])] += delta;
          v[c] -= delta;
        } else {
          least[c] -= delta;
        }
      }
      column = next;
    } while (match[column] != 0);
    // Walks back to column 0, handing each column the row of the one before. With costs {1, 2} and
    // {1, 5}, row 2 takes column 1, row 1 moves to column 2, and the total is 3.
    do {
      const auto before = static_cast<std::size_t>(way[column]);
      match[column] = match[before];
      column = before;
    } while (column != 0);
  }
  int total = 0;
  for (std::size_t c = 1; c <= static_cast<std::size_t>(columns); ++c) {
    if (match[c] != 0) total += costs.cost[static_cast<std::size_t>(match[c] - 1)][c - 1];
  }
  return total;
}

}  // namespace levels
