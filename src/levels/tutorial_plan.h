#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "levels/board_state.h"
#include "levels/level_description.h"
#include "levels/solution_rule.h"

namespace levels {

struct TutorialPlan {
  BoardState start;
  std::vector<TutorialStep> steps;
  int forcedSteps = 0;  // steps whose block has only one way to go
};

// Finds a scattered layout from which the scripted blocks (hierarchy numbers), slid in order,
// win the level (LevelGoal) at the last step and not before, in the fewest slides that do,
// with the road broken at the start. Prefers layouts where each scripted block has one way to go.
// Expects a description that passed checkStructure.
std::optional<TutorialPlan> planTutorial(const LevelDescription& level, const std::vector<int>& script,
                                         const std::function<bool(const BoardState&)>& acceptable);

}  // namespace levels
