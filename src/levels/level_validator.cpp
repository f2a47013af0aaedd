/*
 * Checks a level in stages and gathers the errors, so one pass can show several problems.
 * validateLevel applies the format bounds first, then the Validator checks the structure; errors
 * in either end the work, since the later checks index tiles and build a LevelGoal without testing
 * again. The checks that follow add to one report and do not stop each other, but those about the
 * road need one that traces. Last comes the optional solve, which compares the stored optimum with
 * the one the solver finds. File names are filled in at the very end.
 */
#include "levels/level_validator.h"

#include "levels/board_state.h"
#include "levels/drive_check.h"
#include "levels/format_bounds.h"
#include "levels/other_road.h"
#include "levels/road_course.h"
#include "levels/drive_layout.h"
#include "levels/level_goal.h"
#include "levels/road_trace.h"
#include "levels/rule_proof.h"
#include "levels/solution_rule.h"
#include "levels/structure_check.h"
#include "levels/theme_names.h"
#include "levels/tile_catalogue.h"
#include "levels/tile_openings.h"
#include "levels/tutorial_detours.h"
#include "levels/tutorial_replay.h"

namespace levels {

namespace {

constexpr int kMaxStars = 3;

class Validator {
 public:
  Validator(const LevelDescription& level, const ValidationOptions& options)
      : level_(level), board_(level.puzzleTiles), options_(options) {}

  // Usable once per Validator, because the report is moved out on return. The goal is built only
  // after checkStructure finds nothing, as LevelGoal expects, and before the road and optimum
  // checks that read it.
  ValidationReport run() {
    report_.errors = checkStructure(level_);
    if (!report_.errors.empty()) return std::move(report_);
    goal_.emplace(level_);
    checkAlternates();
    checkThemeTemplates();
    // When the road does not trace, its error stands in for the road checks. The scatter, tutorial
    // and optimum checks still run, with the goal then counting the rule alone.
    if (const auto road = traceRoad(board_)) {
      checkRoadDressing(road.value());
      checkDriveAlong(road.value());
      checkEveryRoadDrives(road.value());
      checkScatterBreaksRoad();
      take(proveSolutionRule(board_, road.value()));
      checkSingleRoad(road.value());
    } else {
      report_.errors.push_back(road.error());
    }
    checkScatter();
    if (level_.tutorial) checkTutorial();
    if (options_.solve) checkOptimum();
    return std::move(report_);
  }

 private:
  void report(std::string field, std::string reason) {
    report_.errors.push_back(LevelError{"", std::move(field), std::move(reason)});
  }
  void take(std::vector<LevelError> errors) {
    report_.errors.insert(report_.errors.end(), errors.begin(), errors.end());
  }
  // Only for cells that hold a tile: a blank cell has no value to refer to.
  const PuzzleTile& tile(int cell) const { return *board_.tiles[static_cast<std::size_t>(cell)]; }

  // An alternate must hold a tile that looks and connects the same, so that every layout the
  // game calls solved drives the same road; a ground block may also end on an empty cell.
  void checkAlternates() {
    for (std::size_t cell = 0; cell < board_.tiles.size(); ++cell) {
      if (!board_.tiles[cell]) continue;
      const auto& alternates = board_.tiles[cell]->alterIndexes;
      // A piece without openings carries no road, so resting on a blank cell cannot take a part
      // out of one.
      const bool ground = openingsOf(tile(static_cast<int>(cell))).empty();
      for (std::size_t k = 0; k < alternates.size(); ++k) {
        if (!board_.tiles[static_cast<std::size_t>(alternates[k])]) {
          if (!ground) {
            report("puzzleTiles.tiles[" + std::to_string(cell) + "].alterIndexes[" + std::to_string(k) + "]",
                   "cell " + std::to_string(alternates[k]) + " is empty: only a ground block may end there");
          }
        } else if (!equivalentTiles(tile(static_cast<int>(cell)), tile(alternates[k]))) {
          report("puzzleTiles.tiles[" + std::to_string(cell) + "].alterIndexes[" + std::to_string(k) + "]",
                 "cell " + std::to_string(alternates[k]) + " holds a different tile (template or openings)");
        }
      }
    }
  }

  void checkRoadDressing(const RoadPath& road) {
    const auto& stars = board_.starPosIndexes;
    // The count and the places are judged apart: four stars with one of them off the road give two
    // errors.
    if (stars.empty() || stars.size() > kMaxStars) report("puzzleTiles.starPosIndexes", "a level has 1 to 3 stars");
    for (std::size_t i = 0; i < stars.size(); ++i) {
      if (!road.passes(stars[i])) {
        report("puzzleTiles.starPosIndexes[" + std::to_string(i) + "]",
               "cell " + std::to_string(stars[i]) + " is not on the road: the car would not reach the star");
      }
    }
    const auto& decorated = board_.extraObjectIndexes;
    for (std::size_t i = 0; i < decorated.size(); ++i) {
      if (road.passes(decorated[i])) {
        report("puzzleTiles.extraObjectIndexes[" + std::to_string(i) + "]",
               "cell " + std::to_string(decorated[i]) + " is on the road: the decoration would block the car");
      }
    }
  }

  // The content layer draws a theme's scenery only; a block or decoration of another theme
  // would stand out on its board.
  void checkThemeTemplates() {
    const LevelInfo::theme theme = level_.levelInfo.levelTheme;
    const auto check = [&](const std::string& field, const std::string& name) {
      const TileTemplate* t = findTemplate(name);
      if (t && !suitsTheme(*t, theme)) {
        report(field, "'" + name + "' does not belong to the " + std::string(themeName(theme)) + " theme");
      }
    };
    for (std::size_t cell = 0; cell < board_.tiles.size(); ++cell) {
      if (board_.tiles[cell]) check("puzzleTiles.tiles[" + std::to_string(cell) + "]._objRef", board_.tiles[cell]->_objRef);
    }
    for (std::size_t k = 0; k < board_.extraObjs.size(); ++k) {
      check("puzzleTiles.extraObjs[" + std::to_string(k) + "].extraObjRef", board_.extraObjs[k].extraObjRef);
    }
  }

  // Another whole road would look finished to the player while the check waits for the
  // level's own.
  void checkSingleRoad(const RoadPath& road) {
    // Without soleRoad only another road that uses all the road pieces fails; with it, so does a
    // shorter one, such as 8 of 10 pieces.
    const auto other = findOtherRoad(board_, road, options_.soleRoad ? RoadPieces::some : RoadPieces::all);
    if (!other) return;
    report("puzzleTiles.tiles", "the check does not count another whole road from the entry to the gate, with " +
                                    std::to_string(other->path.steps.size()) + " of the " +
                                    std::to_string(road.steps.size()) + " road pieces: " + describeOtherRoad(*other));
  }

  // Tests the waypoints stored in the level, where checkEveryRoadDrives lays out fresh ones for
  // each other road.
  void checkDriveAlong(const RoadPath& road) {
    const BoardGeometry geometry(board_._pSize, board_.tileSpace);
    take(checkDrive(level_, RoadCourse(geometry, drivingOrder(level_, road))));
  }

  // The game drives whatever road the pieces lay, along its centre line: each must take the car
  // from where it stands through the gate.
  void checkEveryRoadDrives(const RoadPath& road) {
    const BoardGeometry geometry(board_._pSize, board_.tileSpace);
    // A copy, since each road needs its own waypoints; the car and the gates stay the level's, so
    // each road is tested against the real start and gate.
    LevelDescription drive = level_;
    forEachOtherRoad(board_, drivingOrder(level_, road), RoadPieces::some, [&](const OtherRoad& other) {
      const RoadCourse course(geometry, other.path);
      drive.waypoints = layOutDrive(course, board_.tileSpace).waypoints;
      const std::vector<LevelError> errors = checkDrive(drive, course);
      // False goes on to the next road and true ends the listing, so at most one failing road is
      // reported, with its first error.
      if (errors.empty()) return false;
      report(errors.front().field, "on the road " + describeOtherRoad(other) + ": " + errors.front().reason);
      return true;
    });
  }

  void checkScatter() {
    if (!board_.needRandomize) {
      report("puzzleTiles.needRandomize", "the board would start solved");
      return;
    }
    // Only the rule is asked here, so this works without a traced road; a start won by a whole
    // road is left to checkScatterBreaksRoad.
    if (SolutionRule::fromDescription(board_).isSolved(BoardState::scattered(board_))) {
      report("puzzleTiles.randomOrder", "the scattered board is already solved");
    }
  }

  // The game wins a board on any whole road, so the scatter must show none.
  void checkScatterBreaksRoad() {
    if (!board_.needRandomize) return;
    // The goal has a road here because run calls this only after traceRoad succeeded on the same
    // tiles, the condition under which LevelGoal builds it.
    if (const auto whole = goal_->road()->trace(BoardState::scattered(board_))) {
      std::string cells;
      for (const RoadStep& step : whole->steps) cells += (cells.empty() ? "" : " ") + std::to_string(step.cell);
      report("puzzleTiles.randomOrder", "a road is already whole in the scattered board (cells " + cells + ")");
    }
  }

  void checkTutorial() {
    const TutorialReplay replay = replayTutorial(level_);
    take(replay.errors);
    // The detour check builds on a tutorial that replays without errors, so it is skipped after a
    // replay error.
    if (replay.errors.empty()) take(checkTutorialDetours(level_));
    const auto& marker = level_.levelInfo.helpBlock;
    if (marker && !replay.moves.empty()) {
      const auto start = BoardState::scattered(board_).cellOf(replay.moves.front().block);
      // Both sides are optional cells: a block found on no cell compares unequal to the marker and
      // is shown as cell -1.
      if (start != marker) {
        report("levelInfo.helpBlock", "the marker must point at cell " + std::to_string(start.value_or(-1)) +
                                          ", where the tutorial's first block starts");
      }
    }
  }

  // The fewest slides to a win as the game sees it (LevelGoal): to any whole road.
  void checkOptimum() {
    // Searching for the goal rather than the rule alone matters: when another whole road takes
    // fewer slides than the level's own, the optimum is that smaller count.
    const SolveResult result = solve(goal_->rule(), BoardState::scattered(board_), goal_->solveOptions(options_.solver));
    report_.solverNodes = result.nodes;
    report_.patternCacheNote = result.patternCacheNote;
    // Unsolvable is a proof, by parity or by a finished search, while running into the node limit
    // proves nothing. The two get different messages, and both end the check without an optimum.
    if (result.status == SolveStatus::unsolvable) {
      report("puzzleTiles.randomOrder", std::string("the scattered board cannot be solved by slides (proved: ") +
                                            (result.byParity ? "the layout has the wrong parity"
                                                             : "the search went through every reachable layout") +
                                            ")");
      return;
    }
    if (result.status != SolveStatus::solved) {
      report("puzzleTiles.randomOrder", "the scattered board was not solved within the search limit of " +
                                            std::to_string(options_.solver.nodeLimit) +
                                            " layouts; it may still be solvable (raise the limit)");
      return;
    }
    const int optimum = static_cast<int>(result.moves.size());
    // Recorded even when it differs from the stored count, so the caller can read the number
    // found: stored 10 and found 8 give an error and an optimalMoves of 8.
    report_.optimalMoves = optimum;
    if (optimum != level_.meta.optimalMoves) {
      report("meta.optimalMoves", "stored " + std::to_string(level_.meta.optimalMoves) + " but the optimum is " +
                                      std::to_string(optimum));
    }
    // Compared with the optimum found, not the stored one, so a wrong stored count and a tutorial
    // of that same length give two errors.
    if (level_.tutorial && level_.tutorial->steps.size() != static_cast<std::size_t>(optimum)) {
      report("tutorial.steps", "the tutorial takes " + std::to_string(level_.tutorial->steps.size()) +
                                   " moves but the board is solved in " + std::to_string(optimum));
    }
  }

  const LevelDescription& level_;
  const PuzzleTilesDescription& board_;
  const ValidationOptions& options_;
  // The game's win, once the structure is known to be sound.
  std::optional<LevelGoal> goal_;
  ValidationReport report_;
};

}  // namespace

ValidationReport validateLevel(const LevelDescription& level, const std::string& fileName,
                               const ValidationOptions& options) {
  ValidationReport report;
  // Bounds first: the other checks would do unbounded work on a level outside them.
  report.errors = checkFormatBounds(level);
  if (report.ok()) report = Validator(level, options).run();
  for (LevelError& e : report.errors) e.file = fileName;
  return report;
}

}  // namespace levels
