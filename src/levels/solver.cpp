/*
 * Runs a stepped solve to its end in one blocking call, and names the statuses for display.
 */
#include "levels/solver.h"

#include <limits>

#include "levels/stepped_solve.h"

namespace levels {

std::string_view statusName(SolveStatus status) {
  switch (status) {
    case SolveStatus::solved: return "solved";
    case SolveStatus::unsolvable: return "unsolvable";
    case SolveStatus::limitReached: return "limit reached";
    case SolveStatus::invalidBoard: return "invalid board";
  }
  return "unknown";
}

SolveResult solve(const SolutionRule& rule, const BoardState& start, const SolveOptions& options) {
  SteppedSolve solving(rule, start, options);
  // One call may not suffice even with the largest budget, because reading or writing a cache file
  // ends it early.
  while (!solving.advance(std::numeric_limits<std::uint64_t>::max())) {
  }
  return solving.take();
}

}  // namespace levels
