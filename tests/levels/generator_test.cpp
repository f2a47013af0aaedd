/*
 * Checks that levels can be generated from a seed and come out as asked: the same options give the
 * same text, and the shortest solution has exactly the requested number of moves. Results are not
 * taken at the generator's word; they go through the validator, the road tracer or the tutorial
 * replay. The last tests cover failure, where bad options are refused by name and a search without
 * success ends after a fixed number of attempts. The random source has its own test because
 * repeatable levels depend on it.
 */
#include <gtest/gtest.h>

#include <set>

#include "levels/level_generator.h"
#include "levels/level_validator.h"
#include "levels/level_writer.h"
#include "levels/road_trace.h"
#include "levels/rng.h"
#include "levels/tutorial_replay.h"
#include "test_support.h"

namespace levels {
namespace {

// Sets just the three values that the tests vary; everything else keeps its default.
GeneratorOptions optionsFor(int size, std::uint64_t seed, int moves) {
  GeneratorOptions o;
  o.size = size;
  o.seed = seed;
  o.moves = moves;
  return o;
}

TEST(Rng, IsDeterministicAndStaysInRange) {
  // Two generators share a seed and must agree on every draw, a third must differ from them at
  // least once, and the fourth supplies the range checks.
  Rng a(42);
  Rng b(42);
  Rng c(43);
  Rng d(44);
  bool differs = false;
  std::vector<int> counts(6, 0);
  for (int i = 0; i < 6000; ++i) {
    const std::uint64_t x = a.next();
    ASSERT_EQ(x, b.next());
    differs = differs || x != c.next();
    const int r = d.below(6);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 6);
    ++counts[static_cast<std::size_t>(r)];
    const int between = d.between(-2, 2);
    ASSERT_GE(between, -2);
    ASSERT_LE(between, 2);
  }
  EXPECT_TRUE(differs);
  // 6000 draws over six values make 1000 each on average. The spread to expect is about 29, so 150
  // leaves ample room, and with a fixed seed the counts are the same on every run.
  for (int n : counts) EXPECT_NEAR(n, 1000, 150);
}

TEST(LevelGenerator, SameOptionsGiveTheSameLevel) {
  const auto first = generateLevel(optionsFor(4, 7, 9));
  const auto second = generateLevel(optionsFor(4, 7, 9));
  const auto other = generateLevel(optionsFor(4, 8, 9));
  ASSERT_TRUE(first.ok() && second.ok() && other.ok());
  // Comparing the written text covers everything the writer puts out, not just a few chosen
  // fields.
  EXPECT_EQ(writeLevelText(first.value()), writeLevelText(second.value()));
  EXPECT_NE(writeLevelText(first.value()), writeLevelText(other.value()));
  EXPECT_EQ(first.value().meta.seed, 7u);
}

TEST(LevelGenerator, HitsTheTargetOptimumOnEverySize) {
  struct Case {
    int size;
    int moves;
    int blanks;
    std::uint64_t seed;
  };
  // Goes from a single move on the smallest board to 18 on the largest, with one and two blanks.
  // The seeds are part of the cases: another seed gives another level.
  for (const Case& c : {Case{3, 1, 1, 5}, Case{3, 9, 1, 5}, Case{4, 12, 1, 5}, Case{4, 8, 2, 5}, Case{5, 18, 1, 5},
                        Case{5, 14, 2, 6}}) {
    GeneratorOptions o = optionsFor(c.size, c.seed, c.moves);
    o.blanks = c.blanks;
    const auto level = generateLevel(o);
    ASSERT_TRUE(level.ok()) << level.error().message();
    const ValidationReport report = validateLevel(level.value());
    EXPECT_TRUE(report.ok()) << testing::describe(report.errors);
    // The validator works out the optimum from the finished level, and it must match exactly; a
    // shorter solution would fail just as a longer one would.
    EXPECT_EQ(report.optimalMoves, c.moves);
    EXPECT_EQ(level.value().puzzleTiles._pSize, c.size);
    EXPECT_EQ(level.value().puzzleTiles.blanks.size(), static_cast<std::size_t>(c.blanks));
    const auto road = traceRoad(level.value().puzzleTiles);
    ASSERT_TRUE(road.ok());
    // The road has to cover at least half as many steps as the board has cells: 5 on a 3x3 board,
    // 8 on a 4x4 and 13 on a 5x5. Doubling the steps avoids losing the half to integer division.
    EXPECT_GE(2 * road.value().steps.size(), static_cast<std::size_t>(c.size * c.size)) << "a tiny road";
  }
}

TEST(LevelGenerator, DressesTheLevelForItsThemeAndBossFlag) {
  GeneratorOptions o = optionsFor(4, 3, 6);
  o.theme = LevelInfo::theme::snow;
  o.boss = true;
  const auto level = generateLevel(o);
  ASSERT_TRUE(level.ok()) << level.error().message();
  EXPECT_TRUE(level.value().levelInfo.isBossLevel);
  EXPECT_EQ(level.value().levelInfo.levelTheme, LevelInfo::theme::snow);
  EXPECT_EQ(level.value().puzzleTiles.starPosIndexes.size(), 3u);
  const std::set<std::string> snowy = {"pine", "rock", "snowman"};
  for (const ExtraObject& e : level.value().puzzleTiles.extraObjs) EXPECT_TRUE(snowy.contains(e.extraObjRef)) << e.extraObjRef;
  for (const auto& tile : level.value().puzzleTiles.tiles) {
    // Blank cells hold no tile and are skipped. Road pieces keep their own template, whatever the
    // theme.
    if (tile && tile->_objRef.starts_with("ground")) {
      EXPECT_EQ(tile->_objRef, "ground_snow");
    }
  }
}

TEST(LevelGenerator, BuildsATutorialBoardForAScript) {
  GeneratorOptions o = optionsFor(4, 2, 0);
  // The script decides how many moves there are, so no target is given. The 0 passed above has to
  // be cleared, as a count of 0 is refused as an option.
  o.moves.reset();
  o.tutorialScript = {8, 9};
  const auto level = generateLevel(o);
  ASSERT_TRUE(level.ok()) << level.error().message();
  ASSERT_TRUE(level.value().tutorial.has_value());
  EXPECT_EQ(level.value().meta.optimalMoves, 2);
  // Plays the script on the generated board: its two steps must run without errors and match the
  // optimum of 2 recorded in the level.
  const TutorialReplay replay = replayTutorial(level.value());
  EXPECT_TRUE(replay.errors.empty()) << testing::describe(replay.errors);
  EXPECT_EQ(replay.moves.size(), 2u);
  EXPECT_TRUE(level.value().levelInfo.helpBlock.has_value());
}

TEST(LevelGenerator, RejectsBadOptions) {
  struct Case {
    std::function<void(GeneratorOptions&)> change;
    const char* field;
  };
  const std::vector<Case> cases = {
      {[](GeneratorOptions& o) { o.size = 6; }, "--size"},
      {[](GeneratorOptions& o) { o.moves = 0; }, "--moves"},
      // No 3x3 scatter needs more than 31 slides, so searching for 32 would only waste minutes.
      {[](GeneratorOptions& o) {
         o.size = 3;
         o.moves = 32;
       },
       "--moves"},
      {[](GeneratorOptions& o) { o.stars = 4; }, "--stars"},
      {[](GeneratorOptions& o) { o.blanks = 0; }, "--blanks"},
      {[](GeneratorOptions& o) { o.tutorialScript = {15}; }, "--script"},
  };
  for (const Case& c : cases) {
    // Every case starts from fresh options that differ from a normal 4x4 request only in what the
    // case changes, so the reported field can be traced to that change.
    GeneratorOptions o = optionsFor(4, 1, 5);
    c.change(o);
    const auto level = generateLevel(o);
    ASSERT_FALSE(level.ok());
    EXPECT_EQ(level.error().field, c.field);
  }
}

TEST(LevelGenerator, SaysSoWhenNoLevelFits) {
  // A 3x3 board of interchangeable ground blocks and a few road pieces never needs 28 moves.
  GeneratorOptions o = optionsFor(3, 1, 28);
  // 28 moves is within the limit of 31 for a 3x3 board, so the options pass and the search itself
  // has to give up. Three attempts keep that short.
  o.attempts = 3;
  const auto level = generateLevel(o);
  ASSERT_FALSE(level.ok());
  EXPECT_NE(level.error().reason.find("no level found in 3 attempts"), std::string::npos);
}

}  // namespace
}  // namespace levels
