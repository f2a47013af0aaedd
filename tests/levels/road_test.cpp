#include <gtest/gtest.h>

#include <cmath>

#include "levels/drive_check.h"
#include "levels/drive_path.h"
#include "levels/road_course.h"
#include "levels/road_trace.h"
#include "levels/other_road.h"
#include "levels/road_census.h"
#include "levels/level_reader.h"
#include "levels/text_renderer.h"
#include "test_support.h"

namespace levels {
namespace {

using D = Direction;

TEST(RoadTrace, FollowsTheSampleRoadInDrivingOrder) {
  const LevelDescription level = testing::sampleDescription();
  const auto traced = traceRoad(level.puzzleTiles);
  ASSERT_TRUE(traced.ok()) << traced.error().message();
  const RoadPath road = drivingOrder(level, traced.value());
  ASSERT_EQ(road.steps.size(), 3u);
  EXPECT_EQ(road.steps[0].cell, 7);
  EXPECT_EQ(road.steps[0].entrySide, D::back);
  EXPECT_EQ(road.steps[2].cell, 1);
  EXPECT_EQ(road.steps[2].exitSide, D::forward);
  EXPECT_TRUE(road.passes(4));
  EXPECT_FALSE(road.passes(3));
  EXPECT_EQ(road.reversed().steps.front().cell, 1);
  EXPECT_EQ(road.reversed().steps.front().entrySide, D::forward);
}

// Road from the back of cell 6 up to the forward side of cell 1: straight 6, curves 3 and 4,
// straight 1. The same four pieces also lay 6 (curve), 7 (curve), 4 and 1 (straights).
TEST(OtherRoad, WithAllPiecesIsFoundWhenThePiecesLayAnotherRoadAndNotOtherwise) {
  LevelDescription level = testing::sampleDescription();
  EXPECT_FALSE(findOtherRoad(level.puzzleTiles, traceRoad(level.puzzleTiles).value(), RoadPieces::all));

  auto& tiles = level.puzzleTiles.tiles;
  const PuzzleTile grass{"ground_grass", {}, {}};
  for (auto& t : tiles) t = grass;
  tiles[5].reset();
  tiles[6] = PuzzleTile{"road_straight", {}, {}};
  tiles[3] = PuzzleTile{"road_curve", {0, 90, 0}, {}};   // right and back
  tiles[4] = PuzzleTile{"road_curve", {0, 270, 0}, {}};  // left and forward
  tiles[1] = PuzzleTile{"road_straight", {}, {}};
  const auto road = traceRoad(level.puzzleTiles);
  ASSERT_TRUE(road.ok()) << road.error().message();
  const auto second = findOtherRoad(level.puzzleTiles, road.value(), RoadPieces::all);
  ASSERT_TRUE(second);
  std::vector<int> cells;
  for (const RoadStep& step : second->path.steps) cells.push_back(step.cell);
  const bool fromSix = cells.front() == 6;
  EXPECT_EQ(cells, fromSix ? (std::vector<int>{6, 7, 4, 1}) : (std::vector<int>{1, 4, 7, 6}));
}

// The U of testing::uRoadBoard: five of its pieces lay a road across the middle row.
TEST(OtherRoad, WithSomePiecesAlsoFindsAShorterRoadAndShowsIt) {
  const PuzzleTilesDescription board = testing::uRoadBoard();
  const auto road = traceRoad(board);
  ASSERT_TRUE(road.ok()) << road.error().message();
  EXPECT_FALSE(findOtherRoad(board, road.value(), RoadPieces::all));
  const auto other = findOtherRoad(board, road.value(), RoadPieces::some);
  ASSERT_TRUE(other);
  std::vector<int> cells;
  for (const RoadStep& step : other->path.steps) cells.push_back(step.cell);
  const bool fromZero = cells.front() == 0;
  EXPECT_EQ(cells, fromZero ? (std::vector<int>{0, 3, 4, 5, 2}) : (std::vector<int>{2, 5, 4, 3, 0}));
  EXPECT_EQ(describeOtherRoad(*other), fromZero ? "cells 0 3 4 5 2, pieces | L - J |, blocks 1 7 8 9 4"
                                                : "cells 2 5 4 3 0, pieces | J - L |, blocks 3 9 8 7 1");

  // The layout shown for it: the other road's pieces on its cells, every block somewhere.
  const BoardState shown = layoutShowing(board, *other);
  for (std::size_t k = 0; k < cells.size(); ++k) EXPECT_EQ(shown.blockAt(cells[k]), other->blocks[k]);
  int placed = 0;
  for (int cell = 0; cell < 9; ++cell) placed += shown.blockAt(cell) == BoardState::kEmpty ? 0 : 1;
  EXPECT_EQ(placed, 8);
}

// Level 6's road is a U down column 0 and up column 2; five of its pieces also lay one across.
TEST(OtherRoad, ShowDrawsTheOtherRoadBesideTheLayouts) {
  const auto six = readLevelFile(testing::shippedLevelsDir() / "006.json");
  ASSERT_TRUE(six.ok()) << six.error().message();
  const auto& board = six.value().puzzleTiles;
  const auto other = findOtherRoad(board, traceRoad(board).value(), RoadPieces::some);
  ASSERT_TRUE(other);
  const std::string shown = renderLevel(six.value());
  EXPECT_NE(shown.find("scattered          another whole road\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("another whole road, which wins as well: " + describeOtherRoad(*other) + "\n"),
            std::string::npos)
      << shown;
  // Each row ends with the other road's layout.
  const std::string drawn = renderLayout(board, layoutShowing(board, *other));
  std::size_t rows = 0;
  for (std::size_t at = 0, end; (end = drawn.find('\n', at)) != std::string::npos; at = end + 1, ++rows) {
    EXPECT_NE(shown.find("    " + drawn.substr(at, end - at) + "\n"), std::string::npos) << rows;
  }
  EXPECT_EQ(rows, 3u);
  EXPECT_EQ(renderLevel(testing::sampleDescription()).find("another whole road"), std::string::npos);
}

// Counted by a separate enumeration written apart from this code: a 3x3 board has 1228 roads from edge to edge
// (each way), 228 of them the only whole road their pieces lay, in 19 shapes; of the roads of
// 5 cells or more, 104 in 8 shapes.
TEST(RoadCensus, CountsTheRoadsWhosePiecesLayNoOtherWholeRoad) {
  const RoadCensus all = takeRoadCensus(3, 1);
  EXPECT_EQ(all.roads, 1228u);
  EXPECT_EQ(all.soleRoads, 228u);
  EXPECT_EQ(all.soleShapes(), 19);
  const RoadCensus long5 = takeRoadCensus(3, 5);
  EXPECT_EQ(long5.soleRoads, 104u);
  EXPECT_EQ(long5.soleShapesByLength, (std::map<int, int>{{5, 5}, {7, 3}}));
}

TEST(RoadTrace, RejectsALoopBesideTheRoad) {
  // A ring of four curves in the top-left corner next to a straight road down column 2.
  PuzzleTilesDescription board;
  board._pSize = 3;
  board.blanks = {7};
  board.tiles.assign(9, PuzzleTile{"ground_grass", {}, {}});
  board.tiles[7].reset();
  board.tiles[0] = PuzzleTile{"road_curve", {0, 90, 0}, {}};   // right + back
  board.tiles[1] = PuzzleTile{"road_curve", {0, 180, 0}, {}};  // back + left
  board.tiles[3] = PuzzleTile{"road_curve", {0, 0, 0}, {}};    // forward + right
  board.tiles[4] = PuzzleTile{"road_curve", {0, 270, 0}, {}};  // left + forward
  for (int c : {2, 5, 8}) board.tiles[static_cast<std::size_t>(c)] = PuzzleTile{"road_straight", {}, {}};
  const auto traced = traceRoad(board);
  ASSERT_FALSE(traced.ok());
  EXPECT_EQ(traced.error().field, "puzzleTiles.tiles[0]");
  EXPECT_NE(traced.error().reason.find("not part of the road"), std::string::npos);
}

TEST(RoadTrace, NeedsExactlyTwoEnds) {
  PuzzleTilesDescription board;
  board._pSize = 3;
  board.blanks = {4};
  board.tiles.assign(9, PuzzleTile{"ground_grass", {}, {}});
  board.tiles[4].reset();
  EXPECT_NE(traceRoad(board).error().reason.find("no road"), std::string::npos);
  board.tiles[0] = PuzzleTile{"road_straight", {}, {}};
  board.tiles[3] = PuzzleTile{"road_straight", {}, {}};
  board.tiles[6] = PuzzleTile{"road_straight", {}, {}};
  board.tiles[2] = PuzzleTile{"road_straight", {}, {}};
  board.tiles[5] = PuzzleTile{"road_straight", {}, {}};
  board.tiles[8] = PuzzleTile{"road_straight", {}, {}};
  EXPECT_NE(traceRoad(board).error().reason.find("exactly twice (entry and exit), found 4"), std::string::npos);
}

TEST(RoadCourse, LocatesPointsOnCurvesAndStraights) {
  RoadPath path;
  path.steps = {{6, D::back, D::forward}, {3, D::back, D::right}, {4, D::left, D::right}, {5, D::left, D::right}};
  const RoadCourse course(BoardGeometry(3, 1.0f), path);
  for (double station : {-0.7, 0.0, 0.5, 1.0, 1.25, 1.5, 1.9, 2.5, 3.0, 3.5, 4.0, 4.8}) {
    const auto at = course.locate(course.pointAt(station));
    ASSERT_TRUE(at.has_value()) << station;
    EXPECT_NEAR(at->station, station, 1e-4);
    EXPECT_NEAR(at->offset, 0.0, 1e-4);
  }
  // The curve of cell 3 (centre (0, -1)) is a quarter circle of radius 0.5 round its
  // back-right corner (0.5, -1.5).
  const Vec3 middle = course.pointAt(1.5);
  const double r = 0.5;
  EXPECT_NEAR(middle.x, 0.5 - r * std::cos(std::acos(-1.0) / 4), 1e-5);
  EXPECT_NEAR(middle.z, -1.5 + r * std::sin(std::acos(-1.0) / 4), 1e-5);
  EXPECT_NEAR(course.locate(Vec3{0.2f, 0.0f, -2.0f})->offset, 0.2, 1e-5);  // beside the straight
  EXPECT_FALSE(course.locate(Vec3{2.0f, 0.0f, -2.0f}).has_value());        // on a cell off the road
  EXPECT_FALSE(course.locate(Vec3{-2.0f, 0.0f, 1.0f}).has_value());        // off the board, off the road
}

TEST(DrivePath, PassesThroughItsPointsAndStartsAtTheCar) {
  const std::vector<Vec3> waypoints = {{0, 0, 1}, {1, 0, 2}, {3, 0, 2}};
  const auto samples = sampleDrive(Vec3{0, 0, 0}, waypoints, 4);
  ASSERT_EQ(samples.size(), 13u);  // three sections of four, plus the end
  EXPECT_EQ(samples.front().position, (Vec3{0, 0, 0}));
  EXPECT_EQ(samples[4].position, waypoints[0]);
  EXPECT_EQ(samples[8].position, waypoints[1]);
  EXPECT_EQ(samples.back().position, waypoints[2]);
  // A car already on the first waypoint adds no section.
  EXPECT_EQ(sampleDrive(waypoints[0], waypoints, 4).size(), 9u);
}

}  // namespace
}  // namespace levels
