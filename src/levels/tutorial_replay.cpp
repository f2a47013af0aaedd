/*
 * Plays the scripted slides forwards on one board that changes step by step, collecting moves and
 * errors. A step without a direction gets one from the board as it stands at that moment, so steps
 * must run in order. The first step that fails ends the replay, leaving the moves made until then.
 */
#include "levels/tutorial_replay.h"

#include <string>

#include "levels/block_numbering.h"
#include "levels/level_goal.h"

namespace levels {

namespace {

// None means no way at all or more than one; the caller counts the empty neighbours to tell which.
std::optional<Direction> onlyWayOut(const BoardState& state, int block) {
  std::optional<Direction> way;
  for (Direction d : kAllDirections) {
    if (state.slideTarget(block, d)) {
      if (way) return std::nullopt;
      way = d;
    }
  }
  return way;
}

}  // namespace

TutorialReplay replayTutorial(const LevelDescription& level) {
  TutorialReplay replay;
  const auto& steps = level.tutorial->steps;
  const BlockNumbering numbering(level.puzzleTiles);
  const LevelGoal goal(level);
  BoardState state = BoardState::scattered(level.puzzleTiles);
  const auto fail = [&](std::size_t i, std::string field, std::string reason) {
    replay.errors.push_back(LevelError{"", "tutorial.steps[" + std::to_string(i) + "]" + field, std::move(reason)});
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Used without a test, so the number must name a cell, as the structure check requires.
    const int block = *numbering.cellOfHierarchyIndex(steps[i].block);
    const std::string who = "block " + std::to_string(steps[i].block) + " (" + BlockNumbering::blockName(block) + ")";
    std::optional<Direction> way = steps[i].direction;
    if (!way) {
      way = onlyWayOut(state, block);
      if (!way) {
        const int ways = state.emptyNeighbourCount(block);
        fail(i, ".direction", ways == 0 ? who + " has no empty cell to slide into"
                                        : who + " can slide " + std::to_string(ways) + " ways: give the direction");
        return replay;
      }
    }
    const Move move{block, *way};
    if (!state.apply(move)) {
      fail(i, ".direction", who + " cannot slide " + std::string(directionName(*way)));
      return replay;
    }
    replay.moves.push_back(move);
    const bool last = i + 1 == steps.size();
    if (!last && goal.reached(state)) {
      fail(i, "", "the board is already solved after this step, before the script ends");
      return replay;
    }
    // The slide is already recorded here, so an unsolved ending still returns the full list of
    // moves beside the error.
    if (last && !goal.reached(state)) fail(i, "", "the board is not solved after the last step");
  }
  return replay;
}

}  // namespace levels
