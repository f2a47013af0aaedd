#pragma once

#include <functional>
#include <optional>

#include "levels/board_state.h"
#include "levels/level_goal.h"
#include "levels/rng.h"

namespace levels {

struct ScatterWalkOptions {
  int targetMoves = 1;
  int maxSteps = 400;
  // Extra condition on the layout (for instance: the road must look broken).
  std::function<bool(const BoardState&)> acceptable;
};

// Scatters the solved board slide by slide until the fewest slides that win it again (the
// goal's) are exactly the target. Each step takes, among the legal slides that do not go back
// to a layout already met, one that leaves the board farthest from won (at random among
// equals): a way out keeps getting longer where a random walk would keep finding other roads
// close by. One slide changes that count by at most one, so the walk meets the target on its
// way up. None when the walk runs out of steps or slides first.
std::optional<BoardState> scatterByWalk(const LevelGoal& goal, const BoardState& solved, Rng& rng,
                                        const ScatterWalkOptions& options);

}  // namespace levels
