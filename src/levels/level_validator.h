#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "levels/level_description.h"
#include "levels/level_error.h"
#include "levels/solver.h"

namespace levels {

struct ValidationOptions {
  bool solve = true;  // search the optimal move count (the only costly check)
  // Also refuse a whole road from the entry to the gate that only some of the road pieces lay
  // (by default only one laid by all of them is refused).
  bool soleRoad = false;
  SolveOptions solver;
};

struct ValidationReport {
  std::vector<LevelError> errors;
  std::optional<int> optimalMoves;  // when the solver ran and found the optimum
  std::uint64_t solverNodes = 0;
  std::string patternCacheNote;  // from the solver (SolveResult::patternCacheNote)

  bool ok() const { return errors.empty(); }
};

// Everything the reader checks, and that the level plays: one road from edge to edge that the
// car, waypoints and gates follow; 1 to 3 stars on the road and no decoration on it; alternates
// that only name equivalent tiles; a scattered board whose road is broken; a tutorial that
// replays; a board solvable by slides in exactly the stored optimal number of moves.
ValidationReport validateLevel(const LevelDescription& level, const std::string& fileName = "",
                               const ValidationOptions& options = {});

}  // namespace levels
