#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "levels/level_generator.h"
#include "levels/rng.h"
#include "levels/slide_model.h"
#include "levels/solver.h"
#include "test_support.h"

namespace levels {
namespace {

constexpr int E = BoardState::kEmpty;

using testing::ownCellsOnly;

// Replays the moves; true when each is legal and the board ends solved.
bool replaysToSolved(const SolutionRule& rule, BoardState state, const std::vector<Move>& moves) {
  for (const Move& m : moves) {
    if (!state.apply(m)) return false;
  }
  return rule.isSolved(state);
}

// Breadth-first search: the true optimum, for checking the solver on small boards.
std::optional<int> bruteForceOptimum(const SolutionRule& rule, const BoardState& start) {
  std::map<std::vector<int>, int> depth{{start.cells(), 0}};
  std::deque<BoardState> queue{start};
  while (!queue.empty()) {
    const BoardState state = queue.front();
    queue.pop_front();
    const int d = depth[state.cells()];
    if (rule.isSolved(state)) return d;
    for (int block : state.cells()) {
      if (block == E) continue;
      for (Direction dir : kAllDirections) {
        BoardState next = state;
        if (next.apply(Move{block, dir}) && depth.emplace(next.cells(), d + 1).second) queue.push_back(next);
      }
    }
  }
  return std::nullopt;
}

// The layout after that many random slide attempts (some are not legal and change nothing).
BoardState scrambled(BoardState state, Rng& rng, int attempts) {
  for (int step = 0; step < attempts; ++step) {
    const int block = state.blockAt(rng.below(state.cellCount()));
    if (block != E) state.apply(Move{block, kAllDirections[static_cast<std::size_t>(rng.below(4))]});
  }
  return state;
}

TEST(Solver, SolvesTheHardestEightPuzzleInThirtyOneMoves) {
  // Tiles 1..8 are blocks 0..7; the goal has the empty cell last. "8 6 7 / 2 5 4 / 3 _ 1" is
  // one of the two layouts that need 31 moves, the most any 3x3 layout needs.
  const BoardState start(3, {7, 5, 6, 1, 4, 3, 2, E, 0});
  const SolutionRule rule = ownCellsOnly(3);
  const SolveResult result = solve(rule, start);
  ASSERT_EQ(result.status, SolveStatus::solved);
  EXPECT_EQ(result.moves.size(), 31u);
  EXPECT_TRUE(replaysToSolved(rule, start, result.moves));
}

TEST(Solver, FindsTheKnownOptimumOfSmallBoards) {
  struct Case {
    BoardState start;
    std::size_t moves;
  };
  const std::vector<Case> cases = {
      {BoardState(3, {0, 1, 2, 3, 4, 5, 6, 7, E}), 0},
      {BoardState(3, {0, 1, 2, 3, 4, 5, 6, E, 7}), 1},
      {BoardState(3, {0, 1, 2, 3, 4, 5, E, 6, 7}), 2},
      {BoardState(3, {0, 1, 2, 3, 4, E, 6, 7, 5}), 1},
      {BoardState(3, {0, 1, 2, 3, E, 4, 6, 7, 5}), 2},
      {BoardState(3, {E, 0, 1, 3, 4, 2, 6, 7, 5}), 4},
  };
  const SolutionRule rule = ownCellsOnly(3);
  for (const Case& c : cases) {
    const SolveResult result = solve(rule, c.start);
    ASSERT_EQ(result.status, SolveStatus::solved);
    EXPECT_EQ(result.moves.size(), c.moves);
    EXPECT_TRUE(replaysToSolved(rule, c.start, result.moves));
  }
}

TEST(Solver, NamesBlocksAndDirectionsAsTheBoardDoes) {
  // Block 7 stands on cell 8 and must go left, block 5 on cell 4 must go right.
  const BoardState start(3, {0, 1, 2, 3, 5, E, 6, 4, 7});
  const SolveResult result = solve(ownCellsOnly(3), start);
  ASSERT_EQ(result.status, SolveStatus::solved);
  const std::vector<Move> expected = {{5, Direction::right}, {4, Direction::forward}, {7, Direction::left}};
  EXPECT_EQ(result.moves, expected);
}

TEST(Solver, AlternatesMakeASwappedBoardSolved) {
  // The blocks of cells 3 and 7 swapped, the empty cell back in place: an odd permutation,
  // which slides can never undo unless the two tiles may stand in for each other.
  const BoardState swapped(3, {0, 1, 2, 7, 4, 5, 6, 3, E});
  const SolutionRule strict = ownCellsOnly(3);
  EXPECT_FALSE(strict.isSolved(swapped));
  EXPECT_EQ(solve(strict, swapped).status, SolveStatus::unsolvable);

  std::vector<std::vector<int>> allowed = {{0}, {1}, {2}, {3, 7}, {4}, {5}, {6}, {7, 3}, {}};
  const SolutionRule withAlternates(3, allowed);
  EXPECT_TRUE(withAlternates.isSolved(swapped));
  const SolveResult result = solve(withAlternates, swapped);
  EXPECT_EQ(result.status, SolveStatus::solved);
  EXPECT_TRUE(result.moves.empty());
}

TEST(Solver, ReportsAnUnsolvableBoard) {
  // 2x2 with the first two blocks swapped: the blocks only ever turn round the square.
  const SolveResult result = solve(ownCellsOnly(2), BoardState(2, {1, 0, 2, E}));
  EXPECT_EQ(result.status, SolveStatus::unsolvable);
  EXPECT_TRUE(result.moves.empty());
  // Block 2 may end on cell 2 or 3, so parity does not apply; the search runs out of layouts.
  const SolveResult searched = solve(SolutionRule(2, {{0}, {1}, {2, 3}}), BoardState(2, {0, 2, 1, E}));
  EXPECT_EQ(searched.status, SolveStatus::unsolvable);
  EXPECT_FALSE(searched.byParity);
}

TEST(Solver, GivesUpAtItsLimitsInsteadOfHanging) {
  const BoardState hardest(3, {7, 5, 6, 1, 4, 3, 2, E, 0});
  SolveOptions fewNodes;
  fewNodes.nodeLimit = 100;
  EXPECT_EQ(solve(ownCellsOnly(3), hardest, fewNodes).status, SolveStatus::limitReached);
  SolveOptions shortMoves;
  shortMoves.maxMoves = 20;
  EXPECT_EQ(solve(ownCellsOnly(3), hardest, shortMoves).status, SolveStatus::limitReached);
}

// A 5x5 layout is far too large to search through, but with distinct blocks and one empty
// cell its parity settles it: two blocks swapped can never be put right, one slide away can.
TEST(Solver, ProvesByParityWhereBlocksAreDistinct) {
  std::vector<int> cells(25);
  for (int i = 0; i < 24; ++i) cells[static_cast<std::size_t>(i)] = i;
  cells[24] = E;
  std::swap(cells[0], cells[1]);
  const SolveResult swapped = solve(ownCellsOnly(5), BoardState(5, cells));
  EXPECT_EQ(swapped.status, SolveStatus::unsolvable);
  EXPECT_TRUE(swapped.byParity);
  std::swap(cells[0], cells[1]);
  std::swap(cells[23], cells[24]);
  const SolveResult oneAway = solve(ownCellsOnly(5), BoardState(5, cells));
  EXPECT_EQ(oneAway.status, SolveStatus::solved);
  EXPECT_EQ(oneAway.moves.size(), 1u);
  // With two interchangeable blocks the same swap is no fault, and parity says nothing.
  std::swap(cells[23], cells[24]);
  std::swap(cells[0], cells[1]);
  std::vector<std::vector<int>> allowed(25);
  for (int c = 0; c < 24; ++c) allowed[static_cast<std::size_t>(c)] = {c};
  allowed[0] = allowed[1] = {0, 1};
  const SolveResult twins = solve(SolutionRule(5, allowed), BoardState(5, cells));
  EXPECT_EQ(twins.status, SolveStatus::solved);
  EXPECT_TRUE(twins.moves.empty());
}

TEST(Solver, HonoursTheBlocksAllowedToMoveFirst) {
  // Two slides to the left solve it; if only block 3 (above the empty cell 6) may start, it
  // must go down and come back first: four moves.
  const BoardState start(3, {0, 1, 2, 3, 4, 5, E, 6, 7});
  SolveOptions options;
  options.firstMoveBlocks = std::vector<int>{3};
  const SolveResult result = solve(ownCellsOnly(3), start, options);
  ASSERT_EQ(result.status, SolveStatus::solved);
  ASSERT_EQ(result.moves.size(), 4u);
  EXPECT_EQ(result.moves.front(), (Move{3, Direction::back}));
  EXPECT_TRUE(replaysToSolved(ownCellsOnly(3), start, result.moves));

  options.firstMoveBlocks = std::vector<int>{0};  // block 0 has no empty neighbour
  EXPECT_EQ(solve(ownCellsOnly(3), start, options).status, SolveStatus::unsolvable);

  options.firstMoveBlocks = std::vector<int>{};  // nothing may move, but nothing needs to
  const SolveResult alreadySolved = solve(ownCellsOnly(3), BoardState(3, {0, 1, 2, 3, 4, 5, 6, 7, E}), options);
  EXPECT_EQ(alreadySolved.status, SolveStatus::solved);
  EXPECT_TRUE(alreadySolved.moves.empty());
}

TEST(Solver, RefusesLayoutsThatDoNotFit) {
  EXPECT_EQ(solve(ownCellsOnly(6), BoardState(6, std::vector<int>(36, E))).status, SolveStatus::invalidBoard);
  EXPECT_EQ(solve(ownCellsOnly(3), BoardState(3, {0, 0, 2, 3, 4, 5, 6, 7, E})).status, SolveStatus::invalidBoard);
  EXPECT_EQ(solve(ownCellsOnly(3), BoardState(3, {0, 1, 2})).status, SolveStatus::invalidBoard);
  EXPECT_EQ(solve(ownCellsOnly(3), BoardState(4, std::vector<int>(16, E))).status, SolveStatus::invalidBoard);
  EXPECT_EQ(solve(SolutionRule(3, {{0}, {1}}), BoardState(3, {0, 1, 2, 3, 4, 5, 6, 7, E})).status,
            SolveStatus::invalidBoard);
}

// Random scatters of generated 3x3 levels (identical tiles, alternates, one or two empty
// cells): the solver's answer is as short as the breadth-first optimum.
TEST(Solver, MatchesBruteForceOnRandomScatters) {
  Rng rng(99);
  for (int blanks = 1; blanks <= 2; ++blanks) {
    GeneratorOptions options;
    options.size = 3;
    options.seed = static_cast<std::uint64_t>(blanks);
    options.blanks = blanks;
    options.moves = 3;
    const auto level = generateLevel(options);
    ASSERT_TRUE(level.ok()) << level.error().message();
    const auto& board = level.value().puzzleTiles;
    const SolutionRule rule = SolutionRule::fromDescription(board);
    for (int trial = 0; trial < 15; ++trial) {
      const BoardState state = scrambled(BoardState::solved(board), rng, 40);
      const auto optimum = bruteForceOptimum(rule, state);
      // A layout table of a few entries forgets layouts all the time, which costs only nodes.
      for (std::size_t tableEntries : {SolveOptions{}.tableEntries, std::size_t{8}}) {
        const SolveResult result = solve(rule, state, SolveOptions{.tableEntries = tableEntries});
        ASSERT_EQ(result.status, SolveStatus::solved);
        EXPECT_EQ(static_cast<int>(result.moves.size()), optimum) << tableEntries;
        EXPECT_TRUE(replaysToSolved(rule, state, result.moves));
      }
    }
  }
}

// The pattern tables stay admissible, with groups of distinct blocks and of identical ones: on
// 3x3 boards where some blocks are interchangeable, their answers are breadth-first optimal.
TEST(Solver, PatternTablesKeepAnswersOptimal) {
  // Cells 1 and 2 hold identical blocks (each counts on either cell); the rest are distinct.
  std::vector<std::vector<int>> allowed(9);
  for (int cell = 0; cell < 8; ++cell) allowed[static_cast<std::size_t>(cell)] = {cell};
  allowed[1] = allowed[2] = {1, 2};
  const SolutionRule rule(3, allowed);
  const BoardState solved(3, {0, 1, 2, 3, 4, 5, 6, 7, E});
  SolveOptions options;
  options.patterns = std::make_shared<const PatternDatabases>(SlideModel(rule, solved));
  ASSERT_FALSE(options.patterns->groups().empty());
  EXPECT_TRUE(options.patterns->covers(SlideModel(rule, solved).kindOf(1)));
  Rng rng(5);
  for (int trial = 0; trial < 12; ++trial) {
    const BoardState state = scrambled(solved, rng, 60);
    const SolveResult result = solve(rule, state, options);
    ASSERT_EQ(result.status, SolveStatus::solved);
    EXPECT_EQ(static_cast<int>(result.moves.size()), bruteForceOptimum(rule, state)) << trial;
    EXPECT_TRUE(replaysToSolved(rule, state, result.moves));
  }
}

// A kind of many identical blocks is one set of cells to the tables: on a 4x4 board of three
// kinds of five blocks the tables cover every kind and answer as short as the plain search, and
// seven identical blocks on a 5x5 board fit a table of a million entries.
TEST(Solver, PatternTablesCoverLargeGroupsOfIdenticalBlocks) {
  std::vector<std::vector<int>> allowed(16);
  for (int cell = 0; cell < 15; ++cell) {
    for (int other = cell / 5 * 5; other < cell / 5 * 5 + 5; ++other) allowed[static_cast<std::size_t>(cell)].push_back(other);
  }
  const SolutionRule rule(4, allowed);
  std::vector<int> cells(16);
  for (int cell = 0; cell < 15; ++cell) cells[static_cast<std::size_t>(cell)] = cell;
  cells[15] = E;
  const BoardState solved(4, cells);
  const SlideModel model(rule, solved);
  SolveOptions withTables;
  withTables.patterns = std::make_shared<const PatternDatabases>(model);
  for (int kind = 1; kind < model.kinds(); ++kind) EXPECT_TRUE(withTables.patterns->covers(kind)) << kind;
  SolveOptions plain;
  plain.patternsAfterNodes = 0;
  Rng rng(17);
  for (int trial = 0; trial < 8; ++trial) {
    const BoardState state = scrambled(solved, rng, 200);
    const SolveResult strong = solve(rule, state, withTables);
    const SolveResult weak = solve(rule, state, plain);
    ASSERT_EQ(strong.status, SolveStatus::solved);
    ASSERT_EQ(weak.status, SolveStatus::solved);
    EXPECT_EQ(strong.moves.size(), weak.moves.size()) << trial;
    EXPECT_TRUE(replaysToSolved(rule, state, strong.moves));
  }

  std::vector<std::vector<int>> curves(25);
  for (int cell : {0, 3, 7, 9, 13, 17, 19}) curves[static_cast<std::size_t>(cell)] = {0, 3, 7, 9, 13, 17, 19};
  std::vector<int> big(25, E);
  for (int cell : {0, 3, 7, 9, 13, 17, 19}) big[static_cast<std::size_t>(cell)] = cell;
  const SolutionRule curveRule(5, curves);
  const SlideModel curveModel(curveRule, BoardState(5, big));
  const PatternDatabases tables(curveModel, std::uint64_t{1} << 20);
  ASSERT_EQ(tables.groups().size(), 1u);
  EXPECT_TRUE(tables.covers(curveModel.kindOf(0)));
  EXPECT_EQ(tables.groups()[0].distance.size(), 480700u);  // C(25, 7)
}

// The fifteen-puzzle (goal 0 1 2 ... 15, blocks named by their cells) with its 6-6-3 tables
// read directly and mirrored: a 55-move layout needs 55 moves, and one of the layouts that need
// 80 against the goal with the empty cell last is, against this goal, of the wrong parity.
TEST(Solver, SolvesFifteenPuzzleLayoutsOptimally) {
  std::vector<std::vector<int>> allowed(16);
  for (int cell = 1; cell < 16; ++cell) allowed[static_cast<std::size_t>(cell)] = {cell};
  const SolutionRule rule(4, allowed);
  const auto layout = [](std::vector<int> rows) {
    for (int& tile : rows) tile = tile == 0 ? E : tile;
    return BoardState(4, rows);
  };
  const BoardState start = layout({13, 5, 4, 10, 9, 12, 8, 14, 2, 3, 7, 1, 0, 15, 11, 6});
  SolveOptions options;
  options.patterns = std::make_shared<const PatternDatabases>(SlideModel(rule, start));
  ASSERT_EQ(options.patterns->groups().size(), 3u);
  const SolveResult result = solve(rule, start, options);
  ASSERT_EQ(result.status, SolveStatus::solved);
  EXPECT_EQ(result.moves.size(), 55u);
  EXPECT_TRUE(replaysToSolved(rule, start, result.moves));

  const SolveResult wrongParity = solve(rule, layout({0, 12, 9, 13, 15, 11, 10, 14, 3, 7, 2, 5, 4, 8, 6, 1}));
  EXPECT_EQ(wrongParity.status, SolveStatus::unsolvable);
  EXPECT_TRUE(wrongParity.byParity);
}

// Once the plain search has spent its share of nodes the solver builds the tables and searches
// again with them, and the answer stays optimal: the 8-puzzle layout that needs 31 moves.
TEST(Solver, TurnsToPatternTablesWhenThePlainSearchRunsLong) {
  const BoardState start(3, {7, 5, 6, 1, 4, 3, 2, E, 0});
  const SolutionRule rule = ownCellsOnly(3);
  SolveOptions options;
  options.patternsAfterNodes = 1000;
  const SolveResult result = solve(rule, start, options);
  ASSERT_EQ(result.status, SolveStatus::solved);
  EXPECT_EQ(result.moves.size(), 31u);
  EXPECT_TRUE(replaysToSolved(rule, start, result.moves));
  EXPECT_LT(result.nodes, solve(rule, start).nodes);
}

// A weighted estimate gives up the shortest answer for a faster one, never more than the weight
// times as long: checked against the true optimum on scrambled 8-puzzles, and for the node count
// on the hardest 8-puzzle.
TEST(Solver, AWeightedEstimateStaysWithinItsWeightOfTheOptimumForFewerNodes) {
  const SolutionRule rule = ownCellsOnly(3);
  Rng rng(11);
  for (int trial = 0; trial < 20; ++trial) {
    const BoardState start = scrambled(BoardState(3, {0, 1, 2, 3, 4, 5, 6, 7, E}), rng, 60);
    const std::optional<int> optimum = bruteForceOptimum(rule, start);
    ASSERT_TRUE(optimum);
    for (int percent : {150, 200, 300}) {
      SolveOptions options;
      options.estimatePercent = percent;
      const SolveResult result = solve(rule, start, options);
      ASSERT_EQ(result.status, SolveStatus::solved) << trial << " at " << percent;
      EXPECT_TRUE(replaysToSolved(rule, start, result.moves)) << trial << " at " << percent;
      EXPECT_LE(static_cast<int>(result.moves.size()) * 100, *optimum * percent) << trial << " at " << percent;
    }
  }

  const BoardState hardest(3, {7, 5, 6, 1, 4, 3, 2, E, 0});
  SolveOptions weighted;
  weighted.estimatePercent = 150;
  const SolveResult fast = solve(rule, hardest, weighted);
  ASSERT_EQ(fast.status, SolveStatus::solved);
  EXPECT_LE(fast.moves.size() * 2, 31u * 3);
  EXPECT_LT(fast.nodes, solve(rule, hardest).nodes);
}

// Out-of-range weights are held to what the search can use: below 100 the answer would be no
// shorter, only slower to find, and a huge one would overflow the bound or deepen forever.
TEST(Solver, HoldsTheEstimateWeightWithinItsRange) {
  const BoardState start(3, {7, 5, 6, 1, 4, 3, 2, E, 0});
  const SolutionRule rule = ownCellsOnly(3);
  for (int percent : {0, -50, 1'000'000'000}) {
    SolveOptions options;
    options.estimatePercent = percent;
    const SolveResult result = solve(rule, start, options);
    ASSERT_EQ(result.status, SolveStatus::solved) << percent;
    EXPECT_TRUE(replaysToSolved(rule, start, result.moves)) << percent;
  }
}

}  // namespace
}  // namespace levels
