/*
 * Damages a known good level in one place at a time and expects the validator to name the damaged
 * field and say why. The table cases edit the sample's JSON, read it back and pass it to
 * validateLevel, whose report holds a list of errors and, after a solve, the optimum in moves.
 * Other tests edit the parsed description directly or build a board from a road path, which skips
 * the reader. Each test takes its own copy of its level, so no edit carries over and the order of
 * the tests does not matter.
 */
#include <gtest/gtest.h>

#include "levels/board_builder.h"
#include "levels/drive_layout.h"
#include "levels/level_validator.h"
#include "levels/road_course.h"
#include "levels/road_trace.h"
#include "levels/rng.h"
#include "test_support.h"

namespace levels {
namespace {

using nlohmann::json;
using testing::describe;
using testing::mentions;
using testing::readChangedSample;

// The edited JSON must still be readable: damage that the reader refuses already fails at the
// first check here, so a case needs a fault that is left for the validator to find. The file name
// is passed a second time because the report's errors carry it, and BrokenLevels compares it.
ValidationReport validateChanged(const std::function<void(json&)>& change) {
  const auto read = readChangedSample(change);
  // GoogleTest evaluates the streamed part only when the check fails, so read.error() is not
  // called for a level that was read.
  EXPECT_TRUE(read.ok()) << read.error().message();
  return validateLevel(read.value(), "sample.json");
}

TEST(LevelValidator, AcceptsTheSampleAndReportsItsOptimum) {
  const ValidationReport report = validateChanged([](json&) {});
  EXPECT_TRUE(report.ok()) << describe(report.errors);
  // The optimum is an optional, so this fails on an unset value as well as on a wrong one.
  EXPECT_EQ(report.optimalMoves, 2);
}

// One edit and the error it must cause. The field has to match exactly, while the reason may be
// any part of the error's text. NamedCase turns every character of the name but letters and digits
// into an underscore ("no star" becomes "no_star"), and GoogleTest needs the results to be unique,
// so two names must differ in more than punctuation.
struct BrokenLevel {
  const char* name;
  std::function<void(json&)> change;
  const char* field;
  const char* reason;
};

class BrokenLevels : public ::testing::TestWithParam<BrokenLevel> {};

// One matching error is enough and others may stand beside it, since a single edit can break
// several rules. Two cases below use this: both end the alternates of tile 1 on cell 5, and each
// looks for a different complaint about it.
TEST_P(BrokenLevels, AreReportedWithFieldAndReason) {
  const BrokenLevel& c = GetParam();
  const ValidationReport report = validateChanged(c.change);
  EXPECT_TRUE(mentions(report.errors, c.field, c.reason)) << c.name << ":\n" << describe(report.errors);
  // Holds for the side effects too: every error must carry the file name given to validateLevel,
  // not just the one looked for.
  for (const LevelError& e : report.errors) EXPECT_EQ(e.file, "sample.json");
}

// Returns a reference into the document, so that edits made through it change the level itself and
// not a copy.
auto& board(json& j) { return j["puzzleTiles"]; }

// Builds a separate array before the caller assigns it, which lets a case replace an array with
// copies of its own first element. Starting from json::array() makes a count of 0 give an empty
// array instead of null.
json copies(const json& item, int count) {
  json out = json::array();
  for (int i = 0; i < count; ++i) out.push_back(item);
  return out;
}

// The cases rest on the sample's 3 by 3 board, numbered row by row, with the road on cells 1, 4
// and 7 (the middle column, at x = 1.1) and cell 5 empty. The coordinates follow from that: a car
// or waypoint at x = 0 is one column off the road. If the sample changes, the indexes, positions
// and quoted numbers here must change with it.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenLevels,
    ::testing::Values(
        BrokenLevel{"road turned across", [](json& j) { board(j)["tiles"][4]["_rotationn"] = {0, 90, 0}; },
                    "puzzleTiles.tiles[1]", "opens back into cell 4, which has no road facing it"},
        BrokenLevel{"road cut short", [](json& j) { board(j)["tiles"][7] = board(j)["tiles"][6]; },
                    "puzzleTiles.tiles[4]", "opens back into cell 7"},
        BrokenLevel{"alternate with another tile", [](json& j) { board(j)["tiles"][1]["alterIndexes"] = {4, 7, 0}; },
                    "puzzleTiles.tiles[1].alterIndexes[2]", "holds a different tile"},
        BrokenLevel{"alternate turned differently",
                    [](json& j) {
                      // Cell 0 becomes a road piece with a 90 degree turn and is then listed as an
                      // alternate of tile 1. The expected reason is the one for a different tile,
                      // so the turn counts as part of what makes two tiles equal.
                      board(j)["tiles"][0] = {{"_objRef", "road_straight"}, {"_rotationn", {0, 90, 0}}};
                      board(j)["tiles"][1]["alterIndexes"] = {0, 4, 7};
                    },
                    "puzzleTiles.tiles[1].alterIndexes[0]", "holds a different tile"},
        BrokenLevel{"road piece may end on the empty cell", [](json& j) { board(j)["tiles"][1]["alterIndexes"] = {4, 7, 5}; },
                    "puzzleTiles.tiles[1].alterIndexes[2]", "only a ground block may end there"},
        BrokenLevel{"check accepts a road with a hole", [](json& j) { board(j)["tiles"][1]["alterIndexes"] = {4, 7, 5}; },
                    "puzzleTiles.tiles", "whose road cell 1 is empty"},
        BrokenLevel{"ground may not end on the empty cell",
                    [](json& j) { board(j)["tiles"][0]["alterIndexes"] = {2, 3, 6, 8}; }, "puzzleTiles.tiles[0].alterIndexes",
                    "whole with the block of cell 0 on cell 5, but the check would not count it"},
        BrokenLevel{"road pieces not listing each other",
                    [](json& j) { board(j)["tiles"][7]["alterIndexes"] = {1}; }, "puzzleTiles.tiles[7].alterIndexes",
                    "whole with the block of cell 7 on cell 4"},
        BrokenLevel{"sand in a green level",
                    [](json& j) {
                      // The null check must come first: indexing a null JSON value by key turns it
                      // into an object, which would put a tile on an empty cell and break the
                      // board in a second way.
                      for (auto& tile : board(j)["tiles"])
                        if (!tile.is_null() && tile["_objRef"] == "ground_grass") tile["_objRef"] = "ground_sand";
                    },
                    "puzzleTiles.tiles[0]._objRef", "'ground_sand' does not belong to the green theme"},
        BrokenLevel{"cactus in a green level", [](json& j) { board(j)["extraObjs"][0]["extraObjRef"] = "cactus"; },
                    "puzzleTiles.extraObjs[0].extraObjRef", "'cactus' does not belong to the green theme"},
        BrokenLevel{"no star", [](json& j) { board(j)["starPosIndexes"] = json::array(); },
                    "puzzleTiles.starPosIndexes", "1 to 3 stars"},
        BrokenLevel{"star beside the road", [](json& j) { board(j)["starPosIndexes"] = {4, 2}; },
                    "puzzleTiles.starPosIndexes[1]", "cell 2 is not on the road"},
        BrokenLevel{"tree on the road", [](json& j) { board(j)["extraObjectIndexes"] = {7}; },
                    "puzzleTiles.extraObjectIndexes[0]", "cell 7 is on the road"},
        BrokenLevel{"scatter is the solved board", [](json& j) { board(j)["randomOrder"] = {0, 1, 2, 3, 4, nullptr, 6, 7, 8}; },
                    "puzzleTiles.randomOrder", "already solved"},
        BrokenLevel{"scatter only moves ground", [](json& j) { board(j)["randomOrder"] = {0, 1, 2, 3, 4, nullptr, 6, 7, 5}; },
                    "puzzleTiles.randomOrder", "road is already whole"},
        BrokenLevel{"no scatter", [](json& j) { board(j)["needRandomize"] = false; }, "puzzleTiles.needRandomize",
                    "would start solved"},
        BrokenLevel{"wrong optimum", [](json& j) { j["meta"]["optimalMoves"] = 3; }, "meta.optimalMoves",
                    "stored 3 but the optimum is 2"},
        BrokenLevel{"car beside the road", [](json& j) { j["car"]["position"] = {0, 0, -3.85}; }, "car.position",
                    "in front of the entry"},
        BrokenLevel{"car on the board", [](json& j) { j["car"]["position"] = {1.1, 0, -2.2}; }, "car.position",
                    "in front of the entry"},
        BrokenLevel{"car facing away", [](json& j) { j["car"]["rotationY"] = 180; }, "car.rotationY",
                    "must face the board"},
        BrokenLevel{"waypoint on the grass", [](json& j) { j["waypoints"][2] = {0, 0, -1.65}; }, "waypoints[2]",
                    "off the road"},
        BrokenLevel{"waypoints swapped",
                    [](json& j) { std::swap(j["waypoints"][2], j["waypoints"][3]); }, "waypoints[3]",
                    "out of driving order"},
        BrokenLevel{"no waypoint inside a road cell", [](json& j) { j["waypoints"].erase(3); }, "waypoints",
                    "no waypoint inside road cell 4"},
        BrokenLevel{"gate on the board", [](json& j) { j["gates"][0]["position"] = {1.1, 0, -0.2}; },
                    "gates[0].position", "past the exit"},
        BrokenLevel{"gate along the road", [](json& j) { j["gates"][0]["rotationY"] = 90; }, "gates[0].rotationY",
                    "across the road"},
        BrokenLevel{"drive stops before the gate", [](json& j) { j["waypoints"].erase(7); }, "gates[0].position",
                    "add a waypoint beyond it"},
        BrokenLevel{"trigger beside the road",
                    [](json& j) { j["gates"][0]["trigger"]["center"] = {3.0, 0.4, 0.825}; }, "gates[0].trigger",
                    "does not pass the trigger before the gate"},
        BrokenLevel{"trigger past the gate",
                    [](json& j) { j["gates"][0]["trigger"]["center"] = {1.1, 0.4, 1.9}; }, "gates[0].trigger",
                    "does not pass the trigger before the gate"},
        BrokenLevel{"trigger above the car",
                    [](json& j) { j["gates"][0]["trigger"]["center"] = {1.1, 3.0, 0.825}; }, "gates[0].trigger",
                    "its top is at most 1 tile above the road"},
        BrokenLevel{"tutorial slides the wrong way",
                    [](json& j) { j["tutorial"]["steps"][0]["direction"] = "right"; }, "tutorial.steps[0].direction",
                    "block 3 (block 4) cannot slide right"},
        BrokenLevel{"tutorial names a stuck block without direction",
                    [](json& j) { j["tutorial"]["steps"][0] = {{"block", 6}}; }, "tutorial.steps[0].direction",
                    "has no empty cell to slide into"},
        BrokenLevel{"tutorial goes on after the solution",
                    [](json& j) { j["tutorial"]["steps"].push_back({{"block", 4}, {"direction", "right"}}); },
                    "tutorial.steps[1]", "already solved after this step"},
        BrokenLevel{"tutorial stops early", [](json& j) { j["tutorial"]["steps"].erase(1); }, "tutorial.steps[0]",
                    "not solved after the last step"},
        BrokenLevel{"tutorial longer than the optimum",
                    [](json& j) {
                      // Block 1 slides back and then forward to where it was, so the four steps
                      // end on the same board as the two outer ones. The tutorial is thus playable
                      // and solves the level, and its length is what remains to complain about: 4
                      // moves against 2.
                      j["tutorial"]["steps"] = {{{"block", 3}, {"direction", "left"}},
                                                {{"block", 1}, {"direction", "back"}},
                                                {{"block", 1}, {"direction", "forward"}},
                                                {{"block", 4}, {"direction", "left"}}};
                    },
                    "tutorial.steps", "takes 4 moves but the board is solved in 2"},
        BrokenLevel{"marker away from the first block", [](json& j) { j["levelInfo"]["helpBlock"] = 0; },
                    "levelInfo.helpBlock", "must point at cell 4"},
        // Beyond the format's bounds: each of these read and validated once, yet the game cannot
        // play it or pays without bound for it.
        BrokenLevel{"a thousand gates on one cell", [](json& j) { j["gates"] = copies(j["gates"][0], 1000); },
                    "gates", "at most 4 gates"},
        BrokenLevel{"five gates", [](json& j) { j["gates"] = copies(j["gates"][0], 5); }, "gates", "at most 4"},
        BrokenLevel{"tall trigger box", [](json& j) { j["gates"][0]["trigger"]["size"] = {0.99, 40, 0.33}; },
                    "gates[0].trigger.size", "each side is at most 2 tiles"},
        BrokenLevel{"trigger box standing high",
                    [](json& j) {
                      // A height of 1.5 keeps within the limit of two tiles for a side, but around
                      // a centre at 1.0 the top reaches 1.0 + 1.5 / 2 = 1.75, above one tile. The
                      // error is therefore expected on the trigger and not on its size.
                      j["gates"][0]["trigger"]["center"][1] = 1.0;
                      j["gates"][0]["trigger"]["size"][1] = 1.5;
                    },
                    "gates[0].trigger", "its top is at most 1 tile"},
        BrokenLevel{"waypoint above the road", [](json& j) { j["waypoints"][2][1] = 0.5; }, "waypoints[2]",
                    "not on the road"},
        BrokenLevel{"waypoint far away", [](json& j) { j["waypoints"][1] = {1000, 0, 0}; }, "waypoints[1]",
                    "coordinates lie within 50"},
        BrokenLevel{"car in the air", [](json& j) { j["car"]["position"][1] = 2; }, "car.position",
                    "not on the road"},
        BrokenLevel{"too many waypoints", [](json& j) { j["waypoints"] = copies(j["waypoints"][0], 201); },
                    "waypoints", "at most 200 waypoints"}),
    testing::NamedCase{});

// A star on the empty cell would also be off the road, yet exactly one error is expected: once the
// structure is wrong, the later checks add nothing. The size is asserted first because errors[0]
// is read afterwards.
TEST(LevelValidator, StructuralErrorsComeFirstAndAlone) {
  LevelDescription level = testing::sampleDescription();
  level.puzzleTiles.starPosIndexes = {5};
  const ValidationReport report = validateLevel(level, "x.json");
  ASSERT_EQ(report.errors.size(), 1u) << describe(report.errors);
  EXPECT_EQ(report.errors[0].message(), "x.json: puzzleTiles.starPosIndexes[0]: star on cell 5, which is empty");
}

// Each of the two blocks has a single way to slide when its turn comes, so the direction can be
// worked out. The table holds the opposite case, a block with no way at all, which is an error.
TEST(LevelValidator, TutorialStepWithOneWayNeedsNoDirection) {
  const ValidationReport report = validateChanged([](json& j) {
    j["tutorial"]["steps"][0].erase("direction");
    j["tutorial"]["steps"][1].erase("direction");
  });
  EXPECT_TRUE(report.ok()) << describe(report.errors);
}

TEST(LevelValidator, SolverLimitIsReportedNotHidden) {
  ValidationOptions options;
  // The sample needs two moves, so a search that may look at one layout gives up before it finds
  // them. The report must then say so under randomOrder instead of passing the level with no
  // optimum.
  options.solver.nodeLimit = 1;
  const ValidationReport report = validateLevel(testing::sampleDescription(), "", options);
  EXPECT_TRUE(mentions(report.errors, "puzzleTiles.randomOrder", "not solved within the search limit of 1 layouts"))
      << describe(report.errors);
}

TEST(LevelValidator, SkipsTheSolverWhenAsked) {
  LevelDescription level = testing::sampleDescription();
  // 9 is wrong for a board solved in 2, so a clean report shows that the stored number is not
  // compared when the solver is off. The optimum stays unset as well.
  level.meta.optimalMoves = 9;
  const ValidationReport report = validateLevel(level, "", ValidationOptions{.solve = false, .solver = {}});
  EXPECT_TRUE(report.ok()) << describe(report.errors);
  EXPECT_FALSE(report.optimalMoves.has_value());
}

// Waypoints that skip the bend of a U-shaped road make the car's curve cut across the ground.
TEST(LevelValidator, CatchesADriveThatCutsAcrossTheGround) {
  using D = Direction;
  // Each step holds a cell, the side the road enters by and the side it leaves by. The road climbs
  // the left column (6, 3, 0), crosses the top row (1) and comes down the right column (2, 5, 8),
  // so cell 4 lies between its legs. Each exit must face the next entry: cell 0 leaves to the
  // right and cell 1 is entered from the left.
  RoadPath u;
  u.steps = {{6, D::back, D::forward}, {3, D::back, D::forward}, {0, D::back, D::right}, {1, D::left, D::right},
             {2, D::left, D::back},    {5, D::forward, D::back}, {8, D::forward, D::back}};
  // The fixed seed gives the same board on every run.
  Rng rng(1);
  LevelDescription level;
  level.puzzleTiles = buildBoard(BoardPlan{3, 1.1f, u, {4}, LevelInfo::theme::green, 1}, rng);
  const RoadCourse course(BoardGeometry(3, 1.1f), u);
  const DriveLayout drive = layOutDrive(course, 1.1f);
  level.car = drive.car;
  level.gates = drive.gates;
  level.waypoints = drive.waypoints;
  const ValidationOptions noSolver{.solve = false, .solver = {}};
  // The control: the laid out drive on the same road must not raise this complaint. Only that one
  // is looked for, because the level is filled in just as far as the drive needs and may be
  // faulted for the rest.
  EXPECT_FALSE(mentions(validateLevel(level, "", noSolver).errors, "waypoints", "leaves the road"));

  // Nothing lies between 0.5 and 6.5 on a road of seven cells, so waypoints[1] and waypoints[2]
  // sit on opposite legs of the U and the curve joining them skips both corners. That is why cell
  // 0, the first corner, is also reported as having no waypoint.
  level.waypoints = {course.pointAt(0.0), course.pointAt(0.5), course.pointAt(6.5), course.pointAt(7.0),
                     course.pointAt(8.6)};
  const ValidationReport report = validateLevel(level, "", noSolver);
  EXPECT_TRUE(mentions(report.errors, "waypoints", "the drive leaves the road between waypoints[1] and waypoints[2]"))
      << describe(report.errors);
  EXPECT_TRUE(mentions(report.errors, "waypoints", "no waypoint inside road cell 0")) << describe(report.errors);
}

}  // namespace
}  // namespace levels
