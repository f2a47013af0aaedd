/*
 * Pins down the rules of the sliding board without any engine: how cells are numbered and placed,
 * how tiles turn, how blocks are counted, scattered and moved, and when a board counts as solved.
 * Cells run row by row from 0, so on a board of size n the cell below is n further on. The
 * geometry and turning tests fix the directions that moves and road openings are expressed in. The
 * later tests build small 3x3 boards with threeByThree, or list the blocks by cell directly, and
 * compare whole states.
 */
#include <gtest/gtest.h>

#include "levels/block_numbering.h"
#include "levels/board_geometry.h"
#include "levels/board_state.h"
#include "levels/openings.h"
#include "levels/solution_rule.h"
#include "levels/tile_catalogue.h"
#include "levels/tile_openings.h"

namespace levels {
namespace {

constexpr int E = BoardState::kEmpty;

TEST(BoardGeometry, CellCentresAndNeighbours) {
  // Size 4 with a spacing of 1.1: cell 5 is row 1, column 1. Columns grow along +x and rows along
  // -z, which puts its centre at (1.1, 0, -1.1).
  const BoardGeometry g(4, 1.1f);
  EXPECT_EQ(g.cellCentre(5), (Vec3{1.1f, 0.0f, -1.1f}));
  EXPECT_EQ(g.cellCentre(0), (Vec3{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(g.neighbour(5, Direction::forward), 1);  // towards row 0
  EXPECT_EQ(g.neighbour(5, Direction::back), 9);
  EXPECT_EQ(g.neighbour(5, Direction::right), 6);
  EXPECT_EQ(g.neighbour(5, Direction::left), 4);
  // Cell 3 ends row 0. Cell 4 is next in number but lies on the following row, so stepping right
  // must give nothing instead of wrapping around.
  EXPECT_FALSE(g.neighbour(3, Direction::right).has_value());
  EXPECT_FALSE(g.neighbour(12, Direction::back).has_value());
  // Halfway between the centres of cells 5 and 1, at z = -1.1 and z = 0.
  EXPECT_EQ(g.sideMidpoint(5, Direction::forward), (Vec3{1.1f, 0.0f, -0.55f}));
}

TEST(Directions, MatchTheWorldAxes) {
  EXPECT_EQ(unitVector(Direction::right), (Vec3{1, 0, 0}));
  EXPECT_EQ(unitVector(Direction::left), (Vec3{-1, 0, 0}));
  EXPECT_EQ(unitVector(Direction::forward), (Vec3{0, 0, 1}));
  EXPECT_EQ(unitVector(Direction::back), (Vec3{0, 0, -1}));
  for (Direction d : kAllDirections) {
    // Names and parser must stay in step, since a direction written by name has to read back as
    // the same one.
    EXPECT_EQ(parseDirection(directionName(d)), d);
    EXPECT_EQ(opposite(opposite(d)), d);
  }
  EXPECT_FALSE(parseDirection("up").has_value());
}

TEST(Openings, AQuarterTurnAboutYTurnsForwardIntoRight) {
  EXPECT_EQ(Openings{Direction::forward}.rotated(1), Openings{Direction::right});
  EXPECT_EQ(Openings{Direction::right}.rotated(1), Openings{Direction::back});
  // Turns go forward, right, back, left. Three of them take forward to left and right to forward.
  EXPECT_EQ((Openings{Direction::forward, Direction::right}.rotated(3)),
            (Openings{Direction::left, Direction::forward}));
  // A curve joins forward and right when unturned, so at 90 degrees it joins right and back. A
  // straight road at 270 degrees lies across the board, and ground has no openings at any angle.
  EXPECT_EQ(openingsOf(PuzzleTile{"road_curve", {0, 90, 0}, {}}), (Openings{Direction::right, Direction::back}));
  EXPECT_EQ(openingsOf(PuzzleTile{"road_straight", {0, 270, 0}, {}}), (Openings{Direction::left, Direction::right}));
  EXPECT_TRUE(openingsOf(PuzzleTile{"ground_snow", {0, 90, 0}, {}}).empty());
}

TEST(Openings, OnlyQuarterTurnsAboutYArePlacements) {
  struct Case {
    Vec3 euler;
    std::optional<int> turns;
  };
  // Angles wrap around: -90 is three turns and 450 is one. A tiny rounding error such as 89.9999
  // is accepted, while 45 degrees or a tilt about x or z gives no value. A full 360 about x counts
  // as no tilt.
  for (const Case& c : {Case{{0, 0, 0}, 0}, Case{{0, 90, 0}, 1}, Case{{0, -90, 0}, 3}, Case{{0, 450, 0}, 1},
                        Case{{360, 180, 0}, 2}, Case{{0, 89.9999f, 0}, 1}, Case{{0, 45, 0}, std::nullopt},
                        Case{{10, 0, 0}, std::nullopt}, Case{{0, 0, 90}, std::nullopt}}) {
    EXPECT_EQ(quarterTurnsOf(c.euler.x, c.euler.y, c.euler.z), c.turns) << c.euler.y;
  }
}

TEST(TileCatalogue, KnowsRoadsFillersAndDecorations) {
  int roads = 0;
  int fillers = 0;
  int decorations = 0;
  for (const TileTemplate& t : tileCatalogue()) {
    // Compares addresses: the lookup has to return the catalogue's own entry, not an equal copy.
    EXPECT_EQ(findTemplate(t.name), &t);
    if (t.kind == TemplateKind::road) {
      ++roads;
      EXPECT_EQ(t.openings.count(), 2) << t.name;
    } else {
      EXPECT_TRUE(t.openings.empty()) << t.name;
    }
    fillers += t.kind == TemplateKind::filler ? 1 : 0;
    decorations += t.kind == TemplateKind::decoration ? 1 : 0;
  }
  // The number of roads is exact, so adding a road template means updating this test. Fillers and
  // decorations only have a lower bound and may grow.
  EXPECT_EQ(roads, 2);
  EXPECT_GE(fillers, 3);
  EXPECT_GE(decorations, 5);
  EXPECT_EQ(findTemplate("road_loop"), nullptr);
}

TEST(TileOpenings, EquivalentTilesShareTemplateAndOpenings) {
  const PuzzleTile straight{"road_straight", {0, 0, 0}, {}};
  // A half turn maps the two ends of a straight road onto each other, so the tiles are
  // interchangeable; a quarter turn does not. Ground has no openings, so its angle is irrelevant,
  // but its template must still match.
  EXPECT_TRUE(equivalentTiles(straight, PuzzleTile{"road_straight", {0, 180, 0}, {}}));
  EXPECT_FALSE(equivalentTiles(straight, PuzzleTile{"road_straight", {0, 90, 0}, {}}));
  EXPECT_TRUE(equivalentTiles(PuzzleTile{"ground_sand", {0, 0, 0}, {}}, PuzzleTile{"ground_sand", {0, 270, 0}, {}}));
  EXPECT_FALSE(equivalentTiles(PuzzleTile{"ground_sand", {0, 0, 0}, {}}, PuzzleTile{"ground_snow", {0, 0, 0}, {}}));
}

TEST(BlockNumbering, NamesAndHierarchyNumbersSkipBlanks) {
  // Sixteen cells less two blanks leave 14 blocks. The hierarchy index of a cell is its number
  // minus the blanks before it: cell 14 has two, giving 12, and cell 2 has one, giving 1. A blank
  // cell has no index, and index 14 is already past the last block.
  const BlockNumbering four(4, {1, 5});
  EXPECT_EQ(four.blockCount(), 14);
  EXPECT_EQ(four.cellOfHierarchyIndex(12), 14);  // LockAllBut {12} frees the block of cell 14
  EXPECT_EQ(four.hierarchyIndexOf(14), 12);
  EXPECT_EQ(four.hierarchyIndexOf(0), 0);
  EXPECT_EQ(four.hierarchyIndexOf(2), 1);
  EXPECT_FALSE(four.hierarchyIndexOf(5).has_value());
  EXPECT_FALSE(four.cellOfHierarchyIndex(14).has_value());
  EXPECT_FALSE(four.hierarchyIndexOf(-1).has_value());
  EXPECT_EQ(BlockNumbering::blockName(0), "block 1");
  EXPECT_EQ(BlockNumbering::blockName(13), "block 14");
}

// An empty order is enough for tests that only need the solved layout or the solution rule.
PuzzleTilesDescription threeByThree(std::vector<int> blanks, std::vector<int> order) {
  PuzzleTilesDescription board;
  board._pSize = 3;
  board.blanks = std::move(blanks);
  board.randomOrder = std::move(order);
  board.tiles.assign(9, PuzzleTile{"ground_grass", {}, {}});
  // Reads the list from the board, since the parameter has been moved from by now. A blank cell
  // holds no tile at all.
  for (int b : board.blanks) board.tiles[static_cast<std::size_t>(b)].reset();
  return board;
}

TEST(BoardState, ScatterFollowsRandomOrder) {
  // Entry i names the cell where block i starts: block 0 goes to cell 8 and block 7 to cell 6. The
  // blank has -1, which leaves cell 7 empty.
  const auto board = threeByThree({8}, {8, 0, 1, 2, 3, 4, 5, 6, -1});
  const BoardState start = BoardState::scattered(board);
  EXPECT_EQ(start.blockAt(8), 0);
  EXPECT_EQ(start.blockAt(0), 1);
  EXPECT_EQ(start.blockAt(6), 7);
  EXPECT_EQ(start.blockAt(7), E);
  EXPECT_EQ(start.cellOf(0), 8);

  EXPECT_EQ(BoardState::scattered(threeByThree({4}, {0, 1, 2, 3, -1, 5, 6, 7, 8})), BoardState::solved(threeByThree({4}, {})));
  auto still = threeByThree({8}, {8, 0, 1, 2, 3, 4, 5, 6, -1});
  // With needRandomize off the order is ignored, even though it is filled in.
  still.needRandomize = false;
  EXPECT_EQ(BoardState::scattered(still), BoardState::solved(still));
}

TEST(BoardState, SlidesOnlyIntoAnEmptyNeighbour) {
  BoardState state(3, {0, 1, 2, 3, E, 5, 6, 7, 8});
  EXPECT_EQ(state.emptyNeighbourCount(1), 1);
  EXPECT_EQ(state.emptyNeighbourCount(0), 0);
  const BoardState before = state;
  EXPECT_FALSE(state.apply(Move{0, Direction::right}));  // cell 1 is taken
  EXPECT_FALSE(state.apply(Move{2, Direction::right}));  // off the board
  EXPECT_FALSE(state.apply(Move{4, Direction::left}));   // no such block on the board
  // A refused move must leave the state exactly as it was, so callers can try moves without taking
  // a copy first.
  EXPECT_EQ(state, before);
  EXPECT_TRUE(state.apply(Move{1, Direction::back}));  // back: towards the last row
  EXPECT_EQ(state.blockAt(4), 1);
  EXPECT_EQ(state.blockAt(1), E);
}

TEST(SolutionRule, AlternatesCountAsSolvedBothWays) {
  auto board = threeByThree({8}, {});
  board.tiles[3]->alterIndexes = {7};
  board.tiles[7]->alterIndexes = {3};
  const SolutionRule rule = SolutionRule::fromDescription(board);
  // Blocks 3 and 7 stand on each other's cells, and each lists the other as an alternate. Swapping
  // 3 and 4 fails below because neither of them lists the other.
  EXPECT_TRUE(rule.isSolved(BoardState(3, {0, 1, 2, 7, 4, 5, 6, 3, E})));
  EXPECT_TRUE(rule.isSolved(BoardState(3, {0, 1, 2, 3, 4, 5, 6, 7, E})));
  EXPECT_FALSE(rule.isSolved(BoardState(3, {0, 1, 2, 4, 3, 5, 6, 7, E})));
  EXPECT_FALSE(rule.isSolved(BoardState(3, {0, 1, 2, 3, 4, 5, 6, E, 7})));  // a block off its cell
  // Only the listed way: block 7 may stand on cell 3, block 3 on cell 7, nothing else.
  board.tiles[7]->alterIndexes.clear();
  // The rule is built anew from the changed description. With one of the two lists gone, the same
  // swap no longer passes, because both displaced blocks need to be allowed.
  EXPECT_FALSE(SolutionRule::fromDescription(board).isSolved(BoardState(3, {0, 1, 2, 7, 4, 5, 6, 3, E})));
}

}  // namespace
}  // namespace levels
