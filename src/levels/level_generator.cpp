/*
 * Builds a level from a seed by drawing candidates until one comes through. Each attempt draws a
 * road, rejects it when its pieces can lay another whole road or its shape is taken, leaves cells
 * empty, dresses the board and looks for a scatter with the wanted move count; a tutorial script
 * takes the place of the free scatter. The first candidate to come through is validated and ends
 * the run, whether it passes or not. The choices that shape the level draw from one random
 * generator in a fixed order, so adding or moving a draw changes the level a seed gives.
 */
#include "levels/level_generator.h"

#include <algorithm>
#include <string>

#include "levels/block_numbering.h"
#include "levels/board_builder.h"
#include "levels/board_geometry.h"
#include "levels/drive_layout.h"
#include "levels/level_validator.h"
#include "levels/other_road.h"
#include "levels/road_course.h"
#include "levels/road_generator.h"
#include "levels/level_goal.h"
#include "levels/road_shape.h"
#include "levels/rng.h"
#include "levels/scatter_walk.h"
#include "levels/solution_rule.h"
#include "levels/tutorial_plan.h"

namespace levels {

namespace {

constexpr float kTileSpace = 1.1f;
// A level's optimum must be proved within this many layouts, a few seconds: the level tool and
// the tests prove every shipped level again.
constexpr std::uint64_t kProofNodeLimit = 4'000'000;

// Rejects options before any drawing. The size is settled first because the later ranges depend on
// it: on a 4x4 board with one blank, script numbers run from 0 to 14.
std::optional<LevelError> badOptions(const GeneratorOptions& o) {
  const int cells = o.size * o.size;
  if (o.size < 3 || o.size > 5) return LevelError{"", "--size", "board size must be 3, 4 or 5"};
  if (o.blanks < 1 || o.blanks > cells - 3) return LevelError{"", "--blanks", "out of range for this board"};
  if (o.moves && (*o.moves < 1 || *o.moves > 60)) return LevelError{"", "--moves", "must be 1 to 60"};
  // After the cap of 60 this can only fail on a 3x3 board, where 31 is the most.
  if (o.moves && *o.moves > reachableMoves(o.size)) {
    return LevelError{"", "--moves", "no scatter of a " + std::to_string(o.size) + "x" + std::to_string(o.size) +
                                         " board needs more than " + std::to_string(reachableMoves(o.size)) +
                                         " slides"};
  }
  if (o.stars && (*o.stars < 1 || *o.stars > 3)) return LevelError{"", "--stars", "must be 1 to 3"};
  if (o.attempts < 1) return LevelError{"", "--attempts", "must be at least 1"};
  if (o.mostOtherRoads && *o.mostOtherRoads < 0) return LevelError{"", "--most-other-roads", "must not be negative"};
  for (int block : o.tutorialScript) {
    if (block < 0 || block >= cells - o.blanks) return LevelError{"", "--script", "block number out of range"};
  }
  return std::nullopt;
}

class Generator {
 public:
  Generator(const GeneratorOptions& options, RoadTally& tally)
      : o_(options), tally_(tally), rng_(options.seed), target_(options.moves.value_or(defaultMoves(options.size))) {
    // A script fixes the optimum at its own length, whatever moves asks for.
    if (!o_.tutorialScript.empty()) target_ = static_cast<int>(o_.tutorialScript.size());
  }

  Result<LevelDescription> run() {
    for (int attempt = 0; attempt < o_.attempts; ++attempt) {
      // A validation error from finish is returned as it is, not followed by another attempt.
      if (auto level = tryOnce()) return finish(std::move(*level));
    }
    return LevelError{"", "", "no level found in " + std::to_string(o_.attempts) + " attempts; try another seed"};
  }

 private:
  std::optional<LevelDescription> tryOnce() {
    const int cells = o_.size * o_.size;
    // Tutorial boards keep the roads they were drawn with; the others cover half the board.
    const int shortest = o_.tutorialScript.empty() ? (cells + 1) / 2 : o_.size;
    // The upper bound keeps one more cell off the road than the blanks need: a 4x4 board with one
    // blank draws a length from 8 to 14.
    const int length = rng_.between(shortest, cells - o_.blanks - 1);
    const auto road = generateRoad(o_.size, length, rng_);
    if (!road) return std::nullopt;
    ++tally_.drawn;
    std::vector<int> offRoad;
    for (int c = 0; c < cells; ++c) {
      if (!road->passes(c)) offRoad.push_back(c);
    }
    rng_.shuffle(offRoad);
    const int stars = o_.stars.value_or(o_.boss ? 3 : rng_.between(1, 3));
    BoardPlan plan{o_.size, kTileSpace, *road, {}, o_.theme, stars};
    // Tested before blanks are chosen, so a rejected road never reaches the scatter search.
    if (!soleRoadOfItsShape(plan)) return std::nullopt;
    if (!o_.tutorialScript.empty()) return tryTutorial(plan, offRoad);
    plan.blanks.assign(offRoad.begin(), offRoad.begin() + o_.blanks);
    LevelDescription level = dress(plan);
    const auto start = scatter(level);
    if (!start) return std::nullopt;
    setStart(level, *start);
    return level;
  }

  // Tutorial boards must fit a fixed script, so try many ways to leave cells empty.
  std::optional<LevelDescription> tryTutorial(BoardPlan plan, const std::vector<int>& offRoad) {
    constexpr int kBlankChoices = 60;
    for (int k = 0; k < kBlankChoices; ++k) {
      std::vector<int> pool = offRoad;
      rng_.shuffle(pool);
      plan.blanks.assign(pool.begin(), pool.begin() + o_.blanks);
      LevelDescription level = dress(plan);
      const LevelGoal goal(level);
      const auto broken = [&](const BoardState& s) { return !goal.reached(s); };
      const auto tutorial = planTutorial(level, o_.tutorialScript, broken);
      if (!tutorial) continue;
      setStart(level, tutorial->start);
      level.tutorial = Tutorial{tutorial->steps};
      // Script numbers skip blanks, so the first one is turned into the block's solved cell, which
      // is its number in a layout. The marker then points at the cell where that block starts, not
      // where it belongs.
      const int firstBlock = *BlockNumbering(level.puzzleTiles).cellOfHierarchyIndex(o_.tutorialScript.front());
      level.levelInfo.helpBlock = tutorial->start.cellOf(firstBlock);
      return level;
    }
    return std::nullopt;
  }

  // The road must be the only whole road its pieces can lay, and one no other level has.
  bool soleRoadOfItsShape(const BoardPlan& plan) {
    // A separate random generator builds this trial board, so the check uses up none of the draws
    // of rng_.
    Rng scratch(0);
    const PuzzleTilesDescription board = buildBoard(plan, scratch);
    // A road that fails more than one of these tests is counted under the first only.
    if (findOtherRoad(board, plan.road, o_.soleRoad ? RoadPieces::some : RoadPieces::all)) {
      ++tally_.anotherWholeRoad;
      return false;
    }
    if (o_.mostOtherRoads && moreOtherRoadsThan(board, plan.road, *o_.mostOtherRoads)) {
      ++tally_.tooManyOtherRoads;
      return false;
    }
    if (o_.avoidShapes.contains(roadShapeKey(board))) {
      ++tally_.shapeTaken;
      return false;
    }
    return true;
  }

  static bool moreOtherRoadsThan(const PuzzleTilesDescription& board, const RoadPath& road, int most) {
    int count = 0;
    // The visitor returns true to stop, so the listing ends at the first road past the limit: with
    // most at 2, at the third.
    forEachOtherRoad(board, road, RoadPieces::some, [&](const OtherRoad&) { return ++count > most; });
    return count > most;
  }

  LevelDescription dress(const BoardPlan& plan) {
    LevelDescription level;
    level.puzzleTiles = buildBoard(plan, rng_);
    level.levelInfo.isBossLevel = o_.boss;
    level.levelInfo.levelTheme = o_.theme;
    const DriveLayout drive = layOutDrive(RoadCourse(BoardGeometry(plan.size, plan.tileSpace), plan.road), plan.tileSpace);
    level.car = drive.car;
    level.waypoints = drive.waypoints;
    level.gates = drive.gates;
    // Stored ahead of the scatter, which is then searched for with this same count as its target.
    level.meta.optimalMoves = target_;
    level.meta.seed = o_.seed;
    return level;
  }

  std::optional<BoardState> scatter(const LevelDescription& level) {
    const LevelGoal goal(level);
    ScatterWalkOptions walk;
    walk.targetMoves = target_;
    // Leaves the walk room to go past the target: 40 steps for a target of 10.
    walk.maxSteps = 3 * target_ + 10;
    // A layout that already shows a whole road counts as won, so it cannot be a start.
    walk.acceptable = [&](const BoardState& s) { return !goal.reached(s); };
    return scatterByWalk(goal, BoardState::solved(level.puzzleTiles), rng_, walk);
  }

  static void setStart(LevelDescription& level, const BoardState& start) {
    for (int cell = 0; cell < start.cellCount(); ++cell) {
      const int block = start.blockAt(cell);
      // randomOrder is indexed by block, the inverse of a layout's cell-to-block view; the entries
      // of blank cells keep what buildBoard wrote.
      if (block != BoardState::kEmpty) level.puzzleTiles.randomOrder[static_cast<std::size_t>(block)] = cell;
    }
  }

  Result<LevelDescription> finish(LevelDescription level) const {
    ValidationOptions validation;
    validation.soleRoad = o_.soleRoad;
    validation.solver.nodeLimit = kProofNodeLimit;
    const ValidationReport report = validateLevel(level, "", validation);
    if (!report.ok()) {
      LevelError e = report.errors.front();
      e.reason = "generated level fails validation: " + e.reason;
      return e;
    }
    return level;
  }

  const GeneratorOptions& o_;
  RoadTally& tally_;
  Rng rng_;
  int target_;
};

}  // namespace

int defaultMoves(int size) { return size <= 3 ? 6 : (size == 4 ? 10 : 14); }

int reachableMoves(int size) {
  // 31 and 80 are the proved diameters of the 3x3 and 4x4 boards; 5x5 boards stay under the
  // generator's own cap.
  return size <= 3 ? 31 : (size == 4 ? 80 : 60);
}

Result<LevelDescription> generateLevel(const GeneratorOptions& options, RoadTally* tally) {
  if (auto e = badOptions(options)) return *e;
  // Takes the counts when the caller wants none, so the generator can count without testing for
  // null.
  RoadTally own;
  return Generator(options, tally ? *tally : own).run();
}

}  // namespace levels
