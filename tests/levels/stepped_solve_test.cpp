// The solver spread over calls: however small the steps, it ends with solve()'s answer, and no
// call does more than its budget of work.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "levels/drive_check.h"
#include "levels/ida_search.h"
#include "levels/layout_road.h"
#include "levels/level_reader.h"
#include "levels/pattern_table_build.h"
#include "levels/road_trace.h"
#include "levels/slide_model.h"
#include "levels/solver.h"
#include "levels/stepped_solve.h"
#include "test_support.h"

namespace levels {
namespace {

constexpr int E = BoardState::kEmpty;

using testing::ownCellsOnly;

// The layout of the 3x3 puzzle that needs 31 slides, the most any needs.
const BoardState kHardest(3, {7, 5, 6, 1, 4, 3, 2, E, 0});

// What a stepped solve gave, with the number of advance() calls that returned false. The call that
// finishes is not counted, so a solve done within its first call leaves 0.
struct Counted {
  SolveResult result;
  int calls = 0;
};

Counted solveInSteps(const SolutionRule& rule, const BoardState& start, const SolveOptions& options,
                     std::uint64_t budget) {
  SteppedSolve solving(rule, start, options);
  Counted counted;
  while (!solving.advance(budget)) ++counted.calls;
  // Taken only once advance() has returned true.
  counted.result = solving.take();
  return counted;
}

// A cache directory path named after the process id, so test processes running at the same time do
// not share one. Nothing here creates the directory; it exists only once the code under test
// writes to it.
class TempDirectory {
 public:
  TempDirectory()
      : path_(std::filesystem::temp_directory_path() / ("rb-stepped-" + std::to_string(::getpid()))) {}
  ~TempDirectory() {
    // The error_code overload reports a failure instead of throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  // A missing directory counts as empty. The exists() check has to come first, because is_empty()
  // throws for a path that is not there.
  bool empty() const { return !std::filesystem::exists(path_) || std::filesystem::is_empty(path_); }
  void clear() const {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path path_;
};

struct Case {
  std::string name;
  SolutionRule rule;
  BoardState start;
  SolveOptions options;
};

// Starts and options that between them reach different endings: solved, stopped at the limit,
// unsolvable and not fitting. The names are also used to pick cases in the IdaSearch test, so
// renaming one there silently drops it.
std::vector<Case> cases() {
  std::vector<Case> all;
  SolveOptions plain;
  plain.patternsAfterNodes = 0;
  all.push_back({"plain search", ownCellsOnly(3), kHardest, plain});
  SolveOptions tables;
  tables.patternsAfterNodes = 1000;
  all.push_back({"tables built after the plain search", ownCellsOnly(3), kHardest, tables});
  // Copied from the tables case, so it keeps the 1000 nodes and differs only in the estimate.
  SolveOptions weighted = tables;
  weighted.estimatePercent = 150;
  all.push_back({"weighted estimate", ownCellsOnly(3), kHardest, weighted});
  SolveOptions firstBlock;
  firstBlock.firstMoveBlocks = std::vector<int>{3};
  // Unrestricted, two slides solve this: 6 left, then 7 left. Block 3 stands right above the empty
  // cell, so forcing it to go first rules that answer out.
  all.push_back({"first slide restricted", ownCellsOnly(3), BoardState(3, {0, 1, 2, 3, 4, 5, E, 6, 7}), firstBlock});
  SolveOptions fewNodes;
  // The limit lies beyond the 1000 nodes of patternsAfterNodes, so it is not reached before that
  // point.
  fewNodes.nodeLimit = 3000;
  fewNodes.patternsAfterNodes = 1000;
  all.push_back({"node limit", ownCellsOnly(3), kHardest, fewNodes});
  // On a 2x2 board slides only turn the blocks around the ring. Read clockwise they stand 0, 2, 1,
  // and no turning makes that 0, 1, 2, whichever of its two places block 2 takes.
  all.push_back({"unsolvable by search", SolutionRule(2, {{0}, {1}, {2, 3}}), BoardState(2, {0, 2, 1, E}), {}});
  // Blocks 0 and 1 are swapped while the empty cell is already home. Bringing the empty cell back
  // home takes an even number of slides, so a single swap cannot be undone.
  all.push_back({"unsolvable by parity", ownCellsOnly(2), BoardState(2, {1, 0, 2, E}), {}});
  all.push_back({"already solved", ownCellsOnly(3), BoardState(3, {0, 1, 2, 3, 4, 5, 6, 7, E}), {}});
  // A shipped level whose pieces may also lay another road than its own.
  const LevelDescription level = readLevelFile(testing::shippedLevelsDir() / "040.json").value();
  const PuzzleTilesDescription& board = level.puzzleTiles;
  SolveOptions anyRoad;
  anyRoad.anyRoad = std::make_shared<const LayoutRoad>(board, drivingOrder(level, traceRoad(board).value()));
  all.push_back({"any road that traces", SolutionRule::fromDescription(board), BoardState::scattered(board), anyRoad});
  // Block 0 stands in two cells and block 1 in none.
  all.push_back({"does not fit", ownCellsOnly(3), BoardState(3, {0, 0, 2, 3, 4, 5, 6, 7, E}), {}});
  return all;
}

// Equal node counts make this stricter than equal moves: stepping may neither repeat nor skip
// work. Tables are compared only by whether there are any; PatternTableBuild's test compares their
// contents.
void expectSameAnswer(const SolveResult& stepped, const SolveResult& whole, const std::string& what) {
  EXPECT_EQ(stepped.status, whole.status) << what;
  EXPECT_EQ(stepped.moves, whole.moves) << what;
  EXPECT_EQ(stepped.nodes, whole.nodes) << what;
  EXPECT_EQ(stepped.byParity, whole.byParity) << what;
  EXPECT_EQ(stepped.patterns != nullptr, whole.patterns != nullptr) << what;
}

TEST(SteppedSolve, EndsWithSolvesAnswerInStepsOfAnySize) {
  for (const Case& c : cases()) {
    const SolveResult whole = solve(c.rule, c.start, c.options);
    for (std::uint64_t budget : {std::uint64_t{1}, std::uint64_t{37}, std::uint64_t{5000}}) {
      const std::string what = c.name + ", steps of " + std::to_string(budget);
      const Counted stepped = solveInSteps(c.rule, c.start, c.options, budget);
      // The division rounds down and the half leaves room for calls that overrun. For 3000 nodes
      // it asks for 1500 calls at a budget of 1, 40 at 37 and none at 5000.
      expectSameAnswer(stepped.result, whole, what);
      // It did stop at its budget (the table build's work comes on top of the nodes).
      EXPECT_GE(static_cast<std::uint64_t>(stepped.calls), whole.nodes / budget / 2) << what;
    }
  }
}

// With a cache the tables are built in steps and written, then read back on the next search.
TEST(SteppedSolve, BuildsWritesAndReadsTheCachedTablesInSteps) {
  const TempDirectory cache;
  SolveOptions options;
  options.patternsAfterNodes = 1000;
  options.patternCache = cache.path();
  const SolveResult whole = solve(ownCellsOnly(3), kHardest, options);
  ASSERT_EQ(whole.status, SolveStatus::solved);
  for (int visit = 0; visit < 2; ++visit) {
    // The solve in one go above used the same cache path, so its files must go before the first
    // visit or nothing would be built. The second visit keeps what the first wrote.
    if (visit == 0) cache.clear();
    const Counted stepped = solveInSteps(ownCellsOnly(3), kHardest, options, 200);
    expectSameAnswer(stepped.result, whole, visit == 0 ? "tables built" : "tables read");
    EXPECT_EQ(stepped.result.patternCacheNote, "");
    EXPECT_FALSE(cache.empty()) << "the built tables are kept";
  }
}

// A reading of the other roads' bound counts for many nodes, so no call runs long on them.
TEST(IdaSearch, SpendsItsBudgetACallAndLittleMore) {
  for (const Case& c : cases()) {
    // One case without other roads and one with them, as the two have different bounds below.
    if (c.name != "plain search" && c.name != "any road that traces") continue;
    IdaSearch search(c.rule, c.start, c.options, nullptr, std::numeric_limits<std::uint64_t>::max());
    const bool roads = c.options.anyRoad != nullptr;
    std::uint64_t before = 0;
    int calls = 0;
    while (!search.advance(100)) {
      // Only unfinished calls are checked, since the last may stop short. With the upper bound
      // this means exactly 100 without roads, and 100 to 150 with them.
      EXPECT_GE(search.work() - before, 100u) << c.name;
      // Past the budget by at most a new pass's start and its first slide, each a node and a reading.
      EXPECT_LE(search.work() - before, roads ? 100u + 2 * (24u + 1u) : 100u) << c.name;
      before = search.work();
      ++calls;
    }
    EXPECT_GT(calls, 2) << c.name;
    EXPECT_EQ(search.result().status, SolveStatus::solved) << c.name;
    if (roads) {
      EXPECT_GT(search.work(), 2 * search.nodes()) << "the readings count";
    } else {
      EXPECT_EQ(search.work(), search.nodes()) << "with no other roads to read, a node is the only work";
    }
  }
}

TEST(PatternTableBuild, BuildsTheSameTablesInStepsAsInOneGo) {
  const SlideModel model(ownCellsOnly(3), kHardest);
  PatternTableBuild build(model, PatternDatabases::kDefaultMaxEntries, true);
  std::uint64_t before = 0;
  int calls = 0;
  while (!build.advance(50)) {
    // An unfinished call places exactly its budget, with no overrun.
    EXPECT_EQ(build.placements() - before, 50u);
    before = build.placements();
    ++calls;
  }
  EXPECT_GT(calls, 10);
  const PatternDatabases stepped = build.take();
  const PatternDatabases whole(model);
  ASSERT_EQ(stepped.groups().size(), whole.groups().size());
  // Without any groups the loop below would compare nothing and still pass.
  ASSERT_FALSE(whole.groups().empty());
  for (std::size_t g = 0; g < whole.groups().size(); ++g) {
    EXPECT_EQ(stepped.groups()[g].kinds, whole.groups()[g].kinds) << g;
    EXPECT_EQ(stepped.groups()[g].distance, whole.groups()[g].distance) << g;
  }
}

}  // namespace
}  // namespace levels
