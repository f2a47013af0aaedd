/*
 * Checks the shipped level files one by one and as a set. Each test turns a level number into a
 * path, reads the description there and hands it to the validator, the road tracer, the goal or
 * the solver. Nothing is shared between tests but the level count, the two helpers and the table
 * of tutorial scripts, so they can run in any order. The play-through tests start from the
 * scattered board and carry one board state through the moves, so each move must be legal on the
 * layout the earlier ones left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "levels/block_numbering.h"
#include "levels/level_goal.h"
#include "levels/level_loader.h"
#include "levels/level_reader.h"
#include "levels/level_validator.h"
#include "levels/level_writer.h"
#include "levels/road_shape.h"
#include "levels/road_trace.h"
#include "levels/solver.h"
#include "levels/tutorial_replay.h"
#include "test_support.h"

namespace levels {
namespace {

// Loops and the moves table follow this count, but the last name "100" and the final stretch from
// 81 are written out below and must change with it.
constexpr int kShippedLevels = 100;

// Numbers are padded to three digits, so 7 gives "007.json".
std::filesystem::path levelFile(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d.json", number);
  return testing::shippedLevelsDir() / name;
}

// A read failure is recorded with EXPECT because ASSERT works only in functions returning void;
// the caller then goes on with a default description.
LevelDescription shipped(int number) {
  const auto read = readLevelFile(levelFile(number));
  EXPECT_TRUE(read.ok()) << read.error().message();
  return read.ok() ? read.value() : LevelDescription{};
}

TEST(ShippedLevels, EveryLevelValidatesWithItsStoredOptimum) {
  for (int n = 1; n <= kShippedLevels; ++n) {
    const auto read = readLevelFile(levelFile(n));
    ASSERT_TRUE(read.ok()) << read.error().message();
    const ValidationReport report = validateLevel(read.value(), levelFile(n).string());
    EXPECT_TRUE(report.ok()) << testing::describe(report.errors);
    EXPECT_EQ(report.optimalMoves, read.value().meta.optimalMoves) << n;
    // The files are the tool's own output: reading and writing again changes nothing.
    std::ifstream in(levelFile(n));
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(writeLevelText(read.value()), onDisk) << n;
  }
}

TEST(ShippedLevels, LoadAsOneSetWithoutErrors) {
  const LevelSet set = loadLevelDirectory(testing::shippedLevelsDir());
  EXPECT_TRUE(set.errors.empty()) << testing::describe(set.errors);
  // Stops here on a wrong count, since front() and back() need a set that is not empty.
  ASSERT_EQ(set.levels.size(), static_cast<std::size_t>(kShippedLevels));
  EXPECT_EQ(set.levels.front().name, "001");
  EXPECT_EQ(set.levels.back().name, "100");
}

TEST(ShippedLevels, DifficultyThemesAndBossesFollowTheProgression) {
  std::set<int> sizes;
  std::map<LevelInfo::theme, int> themes;
  // Indexed by level number, so slot 0 stays 0 and unused.
  std::vector<int> moves(kShippedLevels + 1, 0);
  for (int n = 1; n <= kShippedLevels; ++n) {
    const LevelDescription level = shipped(n);
    sizes.insert(level.puzzleTiles._pSize);
    ++themes[level.levelInfo.levelTheme];
    EXPECT_EQ(level.levelInfo.isBossLevel, n % 5 == 0) << n;
    EXPECT_GE(level.puzzleTiles.starPosIndexes.size(), 1u);
    EXPECT_LE(level.puzzleTiles.starPosIndexes.size(), 3u);
    EXPECT_FALSE(level.gates.empty());
    moves[static_cast<std::size_t>(n)] = level.meta.optimalMoves;
  }
  EXPECT_EQ(moves[1], 1);
  // Starts at 10, so boss level 5 is not compared with levels 1 to 4.
  for (int n = 10; n <= kShippedLevels; n += 5) {
    // A boss is harder than each of the four levels before it.
    for (int k = n - 4; k < n; ++k) EXPECT_GT(moves[n], moves[k]) << "boss level " << n << " against " << k;
  }
  // The end is exclusive: this covers slots 0 to 80, and the 0 in slot 0 cannot raise the maximum.
  const int hardestBefore = *std::max_element(moves.begin(), moves.begin() + 81);
  for (int n = 81; n <= kShippedLevels; ++n) {
    EXPECT_GE(moves[n], 20) << n;
    EXPECT_LE(moves[n], 40) << n;
    EXPECT_GT(moves[n], hardestBefore) << "the last twenty are the hardest: " << n;
  }
  EXPECT_EQ(sizes, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(themes.size(), 3u);
  // With 100 levels and three themes of at least 30 each, no theme can exceed 40.
  for (const auto& [theme, count] : themes) EXPECT_GE(count, 30);
}

TEST(ShippedLevels, BoardSizesAlternateAndRoadsCoverHalfTheBoardEachOfItsOwnShape) {
  std::map<std::string, int> shapes;
  int previousSize = shipped(5).puzzleTiles._pSize;
  for (int n = 1; n <= kShippedLevels; ++n) {
    const auto& board = shipped(n).puzzleTiles;
    // emplace leaves an existing key alone, so on a repeat the iterator still gives the earlier
    // level for the message.
    const auto [it, fresh] = shapes.emplace(roadShapeKey(board), n);
    EXPECT_TRUE(fresh) << "level " << n << " has the road of level " << it->second;
    if (n <= 5) continue;  // the tutorials keep the boards of their hint tables
    EXPECT_NE(board._pSize, previousSize) << "level " << n << " keeps the size of the level before";
    previousSize = board._pSize;
    const auto road = traceRoad(board);
    ASSERT_TRUE(road.ok()) << n;
    // Doubling the road avoids rounding the half down: 9 tiles need 5 road cells, since 2 * 4 = 8
    // falls short.
    EXPECT_GE(2 * road.value().steps.size(), board.tiles.size()) << "level " << n << " has a tiny road";
  }
}

TEST(ShippedLevels, SolverAnswersReplayToAWonBoard) {
  for (int n = 1; n <= kShippedLevels; ++n) {
    const LevelDescription level = shipped(n);
    const LevelGoal goal(level);
    BoardState state = BoardState::scattered(level.puzzleTiles);
    const SolveResult result = solve(goal.rule(), state, goal.solveOptions());
    ASSERT_EQ(result.status, SolveStatus::solved) << n;
    for (const Move& m : result.moves) ASSERT_TRUE(state.apply(m)) << n;
    // Judged on the board after the moves, not on the status the solver reported.
    EXPECT_TRUE(goal.reached(state)) << n;
  }
}

// The hint script of each tutorial level: the only unlocked block at each step, in hierarchy
// numbers.
const std::map<int, std::vector<int>> kTutorialScripts = {
    {1, {12}}, {2, {8, 9}}, {3, {1, 3}}, {4, {9, 9, 1, 1, 1}}, {5, {6, 9, 8}}};

TEST(ShippedLevels, TutorialScriptsReplayExactly) {
  for (const auto& [number, script] : kTutorialScripts) {
    const LevelDescription level = shipped(number);
    ASSERT_TRUE(level.tutorial.has_value()) << number;
    std::vector<int> stored;
    for (const TutorialStep& s : level.tutorial->steps) stored.push_back(s.block);
    EXPECT_EQ(stored, script) << number;

    const TutorialReplay replay = replayTutorial(level);
    EXPECT_TRUE(replay.errors.empty()) << testing::describe(replay.errors);
    // The loop below indexes replay.moves by script step, so the lengths must match first.
    ASSERT_EQ(replay.moves.size(), script.size());

    // Play it as the game does: only the scripted block is unlocked at each step; the bot's
    // solver, limited to that block, finds a remaining solution of the script's length.
    const BlockNumbering numbering(level.puzzleTiles);
    const SolutionRule rule = SolutionRule::fromDescription(level.puzzleTiles);
    BoardState state = BoardState::scattered(level.puzzleTiles);
    for (std::size_t i = 0; i < script.size(); ++i) {
      EXPECT_FALSE(rule.isSolved(state)) << "level " << number << " solved before step " << i;
      // Scripts use hierarchy numbers while moves name blocks by cell, so each number is converted
      // first.
      const int block = *numbering.cellOfHierarchyIndex(script[i]);
      SolveOptions unlocked;
      // Limits only the first move of this solve; a new solve at each step applies the limit to
      // the next scripted block.
      unlocked.firstMoveBlocks = std::vector<int>{block};
      const SolveResult bot = solve(rule, state, unlocked);
      ASSERT_EQ(bot.status, SolveStatus::solved);
      // For the five steps of level 4 the expected lengths are 5, 4, 3, 2, 1.
      EXPECT_EQ(bot.moves.size(), script.size() - i) << "level " << number << " step " << i;
      ASSERT_EQ(replay.moves[i].block, block);
      // Plays the replayed move rather than the bot's, so the board stays on the script.
      ASSERT_TRUE(state.apply(replay.moves[i]));
    }
    EXPECT_TRUE(rule.isSolved(state)) << number;
  }
  // The script of level 1 names block 12, which takes 13 blocks when counting from zero.
  EXPECT_GE(BlockNumbering(shipped(1).puzzleTiles).blockCount(), 13);
}

TEST(ShippedLevels, OnlyTheTutorialLevelsHaveTutorials) {
  for (int n = 1; n <= kShippedLevels; ++n) {
    EXPECT_EQ(shipped(n).tutorial.has_value(), kTutorialScripts.contains(n)) << n;
  }
}

}  // namespace
}  // namespace levels
