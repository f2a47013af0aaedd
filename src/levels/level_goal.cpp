/*
 * Decides whether a layout is won, by the solution rule or by a whole road, and hands the solver
 * the same road so that its search ends on the same wins.
 */
#include "levels/level_goal.h"

#include "levels/drive_check.h"
#include "levels/road_trace.h"

namespace levels {

LevelGoal::LevelGoal(const LevelDescription& level) : rule_(SolutionRule::fromDescription(level.puzzleTiles)) {
  if (auto road = traceRoad(level.puzzleTiles)) {
    road_ = std::make_shared<const LayoutRoad>(level.puzzleTiles, drivingOrder(level, road.value()));
  }
}

bool LevelGoal::reached(const BoardState& layout) const {
  return rule_.isSolved(layout) || (road_ && road_->trace(layout));
}

SolveOptions LevelGoal::solveOptions(SolveOptions options) const {
  options.anyRoad = road_;
  return options;
}

}  // namespace levels
