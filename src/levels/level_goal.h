#pragma once

#include <memory>

#include "levels/board_state.h"
#include "levels/layout_road.h"
#include "levels/level_description.h"
#include "levels/solution_rule.h"
#include "levels/solver.h"

namespace levels {

// When the game calls a board won: every block stands on its own cell or an alternate (the
// rule), or the pieces as they stand trace a whole road from the entry to the exit, whichever
// pieces it takes (LayoutRoad). On a level whose road is the only one its pieces can lay the
// two are the same.
class LevelGoal {
 public:
  // Expects a level that passed checkStructure; when its road does not trace, only the rule
  // counts.
  explicit LevelGoal(const LevelDescription& level);

  bool reached(const BoardState& layout) const;
  const SolutionRule& rule() const { return rule_; }
  // None when the level's road does not trace.
  const std::shared_ptr<const LayoutRoad>& road() const { return road_; }
  // The solver's options searching for this goal: the fewest slides to any layout it reaches.
  SolveOptions solveOptions(SolveOptions options = {}) const;

 private:
  SolutionRule rule_;
  std::shared_ptr<const LayoutRoad> road_;
};

}  // namespace levels
