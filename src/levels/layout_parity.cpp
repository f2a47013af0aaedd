/*
 * Decides by parity whether sliding blocks can reach their only solution, and gives no answer when
 * parity cannot settle it.
 */
#include "levels/layout_parity.h"

#include <cstdlib>
#include <vector>

namespace levels {

std::optional<bool> parityAllowsSolution(const SolutionRule& rule, const BoardState& start) {
  const int cells = start.cellCount();
  std::vector<int> homeOf(static_cast<std::size_t>(cells), -1);  // by cell: where its occupant belongs
  std::vector<bool> claimed(static_cast<std::size_t>(cells), false);
  int emptyAt = -1;
  for (int cell = 0; cell < cells; ++cell) {
    const int block = start.blockAt(cell);
    if (block == BoardState::kEmpty) {
      if (emptyAt >= 0) return std::nullopt;  // two empty cells can swap places freely
      emptyAt = cell;
      continue;
    }
    const auto& allowed = rule.allowedCells(block);
    // A block with several allowed cells, or two blocks sharing one, leaves the final arrangement
    // open, so parity proves nothing.
    if (allowed.size() != 1 || claimed[static_cast<std::size_t>(allowed.front())]) return std::nullopt;
    claimed[static_cast<std::size_t>(allowed.front())] = true;
    homeOf[static_cast<std::size_t>(cell)] = allowed.front();
  }
  if (emptyAt < 0) return std::nullopt;
  // All other cells are claimed exactly once by now, so one unclaimed cell remains and the search
  // ends.
  int emptyHome = 0;
  while (claimed[static_cast<std::size_t>(emptyHome)]) ++emptyHome;
  homeOf[static_cast<std::size_t>(emptyAt)] = emptyHome;

  // Parity of the permutation: cells minus its number of cycles.
  std::vector<bool> seen(static_cast<std::size_t>(cells), false);
  int transpositions = 0;
  for (int cell = 0; cell < cells; ++cell) {
    for (int c = cell, length = 0; !seen[static_cast<std::size_t>(c)]; c = homeOf[static_cast<std::size_t>(c)]) {
      seen[static_cast<std::size_t>(c)] = true;
      // A cycle of length L adds L - 1 transpositions.
      if (length++ > 0) ++transpositions;
    }
  }
  const int n = start.size();
  const int distance = std::abs(emptyAt / n - emptyHome / n) + std::abs(emptyAt % n - emptyHome % n);
  // Each slide is one transposition and moves the empty cell by one, so both parities flip
  // together. Two swapped blocks with the empty cell at home give 1 against 0: unsolvable.
  return transpositions % 2 == distance % 2;
}

}  // namespace levels
