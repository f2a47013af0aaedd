#pragma once

#include <functional>
#include <optional>

#include "levels/board_state.h"
#include "levels/rng.h"
#include "levels/solution_rule.h"

namespace levels {

struct ScatterWalkOptions {
  int targetMoves = 1;
  int maxSteps = 400;
  // Extra condition on the layout (for instance: the road must look broken).
  std::function<bool(const BoardState&)> acceptable;
};

// Scatters the solved board by random legal slides until its optimal move count is exactly
// the target. One slide changes that count by at most one, so a walk that strays far enough
// meets the target on its way. None when the walk runs out of steps first.
std::optional<BoardState> scatterByWalk(const SolutionRule& rule, const BoardState& solved, Rng& rng,
                                        const ScatterWalkOptions& options);

}  // namespace levels
