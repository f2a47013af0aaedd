#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "levels/level_goal.h"
#include "levels/level_reader.h"
#include "levels/level_validator.h"
#include "levels/level_loader.h"
#include "levels/drive_check.h"
#include "levels/other_road.h"
#include "levels/other_road_estimate.h"
#include "levels/rng.h"
#include "levels/road_trace.h"
#include "levels/solver.h"
#include "test_support.h"

namespace levels {
namespace {

// Breadth-first over layouts, up to `depth` slides: the fewest slides to a layout the goal
// calls won, written apart from the solver to check it.
std::optional<int> fewestSlidesToWin(const LevelGoal& goal, const BoardState& start, int depth) {
  std::map<std::vector<int>, int> seen{{start.cells(), 0}};
  std::deque<BoardState> queue{start};
  while (!queue.empty()) {
    const BoardState state = queue.front();
    queue.pop_front();
    const int d = seen[state.cells()];
    if (goal.reached(state)) return d;
    if (d == depth) continue;
    for (int block : state.cells()) {
      if (block == BoardState::kEmpty) continue;
      for (Direction way : kAllDirections) {
        BoardState next = state;
        if (next.apply(Move{block, way}) && seen.emplace(next.cells(), d + 1).second) queue.push_back(next);
      }
    }
  }
  return std::nullopt;
}

RoadPath drivingOrderOf(const LevelDescription& level) {
  return drivingOrder(level, traceRoad(level.puzzleTiles).value());
}

BoardState randomSlides(BoardState state, Rng& rng, int slides) {
  for (int done = 0; done < slides;) {
    const int block = state.blockAt(rng.below(state.cellCount()));
    if (block != BoardState::kEmpty && state.apply(Move{block, kAllDirections[static_cast<std::size_t>(rng.below(4))]})) ++done;
  }
  return state;
}

// On every shipped 3x3 board, from its scatter and from random layouts, and on the larger
// boards whose answer is short enough to search through, the solver's fewest slides to any
// whole road are the true fewest: its estimate for other roads never overshoots, and its goal
// is the game's.
TEST(LevelGoal, TheSolverFindsTheFewestSlidesToAnyWholeRoad) {
  const LevelSet set = loadLevelDirectory(testing::shippedLevelsDir(), LoadOptions{.validate = false});
  ASSERT_TRUE(set.errors.empty());
  Rng rng(25);
  int checked = 0;
  int shorterThanTheLevelRoad = 0;
  for (const LoadedLevel& loaded : set.levels) {
    const LevelGoal goal(loaded.level);
    ASSERT_TRUE(goal.road()) << loaded.name;
    const auto& board = loaded.level.puzzleTiles;
    const bool small = board._pSize == 3;
    // A search through every layout up to the answer is quick only for short answers.
    if (!small && loaded.level.meta.optimalMoves > 6) continue;
    std::vector<BoardState> starts{BoardState::scattered(board)};
    if (small) {
      for (int k = 0; k < 3; ++k) starts.push_back(randomSlides(BoardState::solved(board), rng, 40));
    }
    for (const BoardState& start : starts) {
      const SolveResult any = solve(goal.rule(), start, goal.solveOptions());
      ASSERT_EQ(any.status, SolveStatus::solved) << loaded.name;
      const int answer = static_cast<int>(any.moves.size());
      EXPECT_EQ(fewestSlidesToWin(goal, start, small ? 40 : answer), answer) << loaded.name;
      BoardState end = start;
      for (const Move& m : any.moves) ASSERT_TRUE(end.apply(m)) << loaded.name;
      EXPECT_TRUE(goal.reached(end)) << loaded.name;
      const SolveResult own = solve(goal.rule(), start);
      shorterThanTheLevelRoad += own.moves.size() > any.moves.size() ? 1 : 0;
      ++checked;
    }
  }
  EXPECT_GT(checked, 40);
  // The goal matters: some of these boards are won sooner on another road.
  EXPECT_GT(shorterThanTheLevelRoad, 0);
}

// testing::uRoadBoard: five of the U's seven pieces lay a road across the middle row.
TEST(LayoutRoad, TracesTheWholeRoadAnyLayoutShowsAndNothingElse) {
  const PuzzleTilesDescription board = testing::uRoadBoard();
  const RoadPath road = traceRoad(board).value();
  const LayoutRoad layout(board, road);
  EXPECT_EQ(layout.trace(BoardState::solved(board))->steps.size(), road.steps.size());

  const auto other = findOtherRoad(board, road, RoadPieces::some).value();
  BoardState shown = layoutShowing(board, other);
  const auto traced = layout.trace(shown);
  ASSERT_TRUE(traced);
  ASSERT_EQ(traced->steps.size(), other.path.steps.size());
  for (std::size_t k = 0; k < other.path.steps.size(); ++k) EXPECT_EQ(traced->steps[k].cell, other.path.steps[k].cell);
  EXPECT_EQ(OtherRoadEstimate(layout).value(shown.cells(), 10), 0);

  // One piece of it swapped for a ground block: no road, and another road is at least a slide away.
  const int middle = other.path.steps[2].cell;
  int ground = 0;
  while (shown.blockAt(ground) == BoardState::kEmpty || layout.piece(shown.blockAt(ground)).count() != 0) ++ground;
  std::vector<int> cells = shown.cells();
  std::swap(cells[static_cast<std::size_t>(middle)], cells[static_cast<std::size_t>(ground)]);
  const BoardState broken(3, cells);
  EXPECT_FALSE(layout.trace(broken));
  EXPECT_GE(OtherRoadEstimate(layout).value(broken.cells(), 10), 1);
  // Past its limit the estimate only says so.
  EXPECT_EQ(OtherRoadEstimate(layout).value(broken.cells(), 0), 1);
}

// A 3x3 level (once shipped as level 6) whose U-shaped road's pieces also lay a road of five
// across the top row.
LevelDescription partialRoadLevel() {
  const auto read = readLevelFile(testing::sourceDir() / "tests/levels/data/partial_road.json");
  EXPECT_TRUE(read.ok()) << read.error().message();
  return read.value();
}

// The validator holds a level to the game's goal: a scatter that already shows another road, or
// an optimum counted to the level's own road when another is nearer, is refused; the level as
// it is passes, and every road its pieces can lay is driven through the gate.
TEST(LevelGoal, TheValidatorHoldsALevelToAWinOnAnyRoad) {
  const LevelDescription level = partialRoadLevel();
  EXPECT_TRUE(validateLevel(level).ok()) << testing::describe(validateLevel(level).errors);

  const auto& board = level.puzzleTiles;
  const auto other = findOtherRoad(board, drivingOrderOf(level), RoadPieces::some).value();
  const BoardState shown = layoutShowing(board, other);
  LevelDescription showing = level;
  for (int cell = 0; cell < shown.cellCount(); ++cell) {
    if (shown.blockAt(cell) != BoardState::kEmpty) showing.puzzleTiles.randomOrder[static_cast<std::size_t>(shown.blockAt(cell))] = cell;
  }
  EXPECT_TRUE(testing::mentions(validateLevel(showing).errors, "puzzleTiles.randomOrder", "a road is already whole in the scattered board"))
      << testing::describe(validateLevel(showing).errors);

  // One slide from that road, far from the level's own: the optimum is that one slide.
  const LevelGoal goal(level);
  BoardState near = shown;
  for (int block = 0; block < near.cellCount() && goal.reached(near); ++block) {
    for (Direction way : kAllDirections) {
      BoardState moved = shown;
      if (moved.apply(Move{block, way}) && !goal.reached(moved)) {
        near = moved;
        break;
      }
    }
  }
  ASSERT_FALSE(goal.reached(near));
  LevelDescription nearOther = level;
  for (int cell = 0; cell < near.cellCount(); ++cell) {
    if (near.blockAt(cell) != BoardState::kEmpty) nearOther.puzzleTiles.randomOrder[static_cast<std::size_t>(near.blockAt(cell))] = cell;
  }
  const ValidationReport report = validateLevel(nearOther);
  EXPECT_EQ(report.optimalMoves, 1);
  EXPECT_GT(solve(goal.rule(), near).moves.size(), 1u);

  // A gate whose trigger no drive passes is reported for the other roads too, naming one.
  LevelDescription offTrigger = level;
  offTrigger.gates.front().trigger.center.x += 5.0f;
  const auto errors = validateLevel(offTrigger, "", ValidationOptions{.solve = false}).errors;
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const LevelError& e) { return e.reason.find("on the road cells") == 0; }))
      << testing::describe(errors);
}

}  // namespace
}  // namespace levels
