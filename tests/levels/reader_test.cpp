/*
 * Holds the level reader to its contract: a good level turns into the right fields and defaults,
 * and a bad one gives an error that names the file, the field and the reason. The table of broken
 * files starts from one valid sample and makes a single edit per row, so the error can be traced
 * to that edit. Faults that a parsed JSON value cannot hold, such as a repeated key, go to the
 * reader as raw text. The writer is tested through the reader: what it writes must read back and
 * come out the same again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "levels/level_reader.h"
#include "levels/level_writer.h"
#include "test_support.h"

namespace levels {
namespace {

using nlohmann::json;
using testing::readChangedSample;

// The change does nothing, so this reads the sample as it stands. The expected values are those of
// sampleLevel(), and an edit to that level has to be repeated here.
TEST(LevelReader, ReadsTheSampleLevel) {
  const auto read = readChangedSample([](json&) {});
  ASSERT_TRUE(read.ok()) << read.error().message();
  const LevelDescription& level = read.value();
  EXPECT_EQ(level.puzzleTiles._pSize, 3);
  EXPECT_FLOAT_EQ(level.puzzleTiles.tileSpace, 1.1f);
  EXPECT_EQ(level.puzzleTiles.blanks, std::vector<int>{5});
  EXPECT_EQ(level.puzzleTiles.randomOrder[5], -1);  // null entry of the empty cell
  // A null in the tiles array becomes an empty optional, while a null in randomOrder becomes -1.
  // Cell 5 is the blank of the sample, so it shows both.
  EXPECT_FALSE(level.puzzleTiles.tiles[5].has_value());
  EXPECT_EQ(level.puzzleTiles.tiles[4]->_objRef, "road_straight");
  EXPECT_FLOAT_EQ(level.puzzleTiles.tiles[4]->_rotationn.y, 180.0f);
  EXPECT_EQ(level.puzzleTiles.tiles[4]->alterIndexes, (std::vector<int>{1, 7}));
  EXPECT_EQ(level.levelInfo.levelTheme, LevelInfo::theme::green);
  EXPECT_EQ(level.levelInfo.helpBlock, 4);
  // This must be an ASSERT, because the next lines look inside the optional and a failed EXPECT
  // would let them run on an empty one.
  ASSERT_TRUE(level.tutorial.has_value());
  EXPECT_EQ(level.tutorial->steps[1].block, 4);
  EXPECT_EQ(level.tutorial->steps[1].direction, Direction::left);
  EXPECT_EQ(level.meta.optimalMoves, 2);
  // The meta object of the sample holds only optimalMoves, so a missing seed has to stay empty
  // instead of turning into 0.
  EXPECT_FALSE(level.meta.seed.has_value());
}

// The sample already has tileSpace 1.1 and needRandomize true, the same as the defaults, so those
// two checks show that a missing key is accepted and yields the usual value. The other three
// fields are filled in the sample, and finding them empty shows that nothing was kept or made up.
TEST(LevelReader, OptionalFieldsTakeTheirDefaults) {
  const auto read = readChangedSample([](json& j) {
    j["puzzleTiles"].erase("tileSpace");
    j["puzzleTiles"].erase("needRandomize");
    j["puzzleTiles"]["tiles"][0].erase("alterIndexes");
    j["levelInfo"].erase("helpBlock");
    j.erase("tutorial");
  });
  ASSERT_TRUE(read.ok()) << read.error().message();
  EXPECT_FLOAT_EQ(read.value().puzzleTiles.tileSpace, 1.1f);
  EXPECT_TRUE(read.value().puzzleTiles.needRandomize);
  EXPECT_TRUE(read.value().puzzleTiles.tiles[0]->alterIndexes.empty());
  EXPECT_FALSE(read.value().levelInfo.helpBlock.has_value());
  EXPECT_FALSE(read.value().tutorial.has_value());
}

// One row of the table: an edit that breaks the valid sample, and the error it must cause. The
// name is printed when the file is accepted by mistake.
struct BrokenFile {
  const char* name;
  std::function<void(json&)> change;
  // Compared as a whole, so it must be the exact dotted path from the root of the file, with array
  // indexes counted from 0.
  const char* field;
  // Only looked for inside the reported reason, so a row can quote the part that matters and leave
  // the rest of the wording free.
  const char* reason;
};

class BrokenFiles : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenFiles, AreRejectedNamingFileFieldAndReason) {
  const BrokenFile& c = GetParam();
  const auto read = readChangedSample(c.change);
  // A file that was accepted has no error to look at, so the test has to stop here before the
  // lines below ask for one.
  ASSERT_FALSE(read.ok()) << c.name;
  EXPECT_EQ(read.error().file, "sample.json");
  EXPECT_EQ(read.error().field, c.field) << read.error().message();
  EXPECT_NE(read.error().reason.find(c.reason), std::string::npos) << read.error().message();
}

// Both helpers return a reference into the document. Returned by value, the edits in the table
// would change a copy and the reader would see the valid sample.
auto& tiles(json& j) { return j["puzzleTiles"]["tiles"]; }
// The subscript adds a key that is not there yet, which is how the row with the misspelt
// "tilespace" gets its unknown field into the file.
auto& board(json& j) { return j["puzzleTiles"]; }

// The numbers follow from the 3x3 sample. Nine cells less one blank leave eight blocks, so a
// tutorial step may name 0..7 and 8 is refused. In alterIndexes {4, 12} the 4 is valid, so the
// error points at entry 1. Setting randomOrder[2] to 1 repeats the value of entry 1, and the later
// entry gets the blame. A written -1 is refused although the reader itself stores -1 for null: in
// a file only null marks the empty cell. 5000000000 is a proper integer but does not fit in 32
// bits.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFiles,
    ::testing::Values(
        BrokenFile{"size as a string", [](json& j) { board(j)["_pSize"] = "3"; }, "puzzleTiles._pSize",
                   "expected an integer, found a string"},
        BrokenFile{"size six", [](json& j) { board(j)["_pSize"] = 6; }, "puzzleTiles._pSize", "must be 3, 4 or 5"},
        BrokenFile{"fractional size", [](json& j) { board(j)["_pSize"] = 3.5; }, "puzzleTiles._pSize",
                   "expected an integer"},
        BrokenFile{"missing tiles", [](json& j) { board(j).erase("tiles"); }, "puzzleTiles.tiles", "missing"},
        BrokenFile{"tiles not an array", [](json& j) { tiles(j) = json::object(); }, "puzzleTiles.tiles",
                   "expected an array"},
        BrokenFile{"too few tiles", [](json& j) { tiles(j).erase(8); }, "puzzleTiles.tiles",
                   "expected 9 entries (one per cell), found 8"},
        BrokenFile{"blank out of range", [](json& j) { board(j)["blanks"] = {9}; }, "puzzleTiles.blanks[0]",
                   "cell 9 is out of range 0..8"},
        BrokenFile{"no blank", [](json& j) { board(j)["blanks"] = json::array(); }, "puzzleTiles.blanks",
                   "at least one empty cell"},
        BrokenFile{"tile on a blank cell", [](json& j) { tiles(j)[5] = tiles(j)[0]; }, "puzzleTiles.tiles[5]",
                   "is in blanks, so its entry must be null"},
        BrokenFile{"missing tile", [](json& j) { tiles(j)[2] = nullptr; }, "puzzleTiles.tiles[2]",
                   "missing tile for cell 2"},
        BrokenFile{"missing template", [](json& j) { tiles(j)[1].erase("_objRef"); }, "puzzleTiles.tiles[1]._objRef",
                   "missing"},
        BrokenFile{"empty template", [](json& j) { tiles(j)[1]["_objRef"] = ""; }, "puzzleTiles.tiles[1]._objRef",
                   "missing template name"},
        BrokenFile{"unknown template", [](json& j) { tiles(j)[1]["_objRef"] = "road_loop"; },
                   "puzzleTiles.tiles[1]._objRef", "unknown template 'road_loop'"},
        BrokenFile{"decoration as a block", [](json& j) { tiles(j)[0]["_objRef"] = "tree"; },
                   "puzzleTiles.tiles[0]._objRef", "is a decoration, not a block"},
        BrokenFile{"tilted block", [](json& j) { tiles(j)[1]["_rotationn"] = {0, 45, 0}; },
                   "puzzleTiles.tiles[1]._rotationn", "steps of 90 degrees"},
        BrokenFile{"rotation of two numbers", [](json& j) { tiles(j)[1]["_rotationn"] = {0, 90}; },
                   "puzzleTiles.tiles[1]._rotationn", "expected [x, y, z]"},
        BrokenFile{"alternate out of range", [](json& j) { tiles(j)[1]["alterIndexes"] = {4, 12}; },
                   "puzzleTiles.tiles[1].alterIndexes[1]", "cell 12 is out of range"},
        BrokenFile{"alternate is the cell itself", [](json& j) { tiles(j)[1]["alterIndexes"] = {1}; },
                   "puzzleTiles.tiles[1].alterIndexes[0]", "not its own alternate"},
        BrokenFile{"duplicate in randomOrder", [](json& j) { board(j)["randomOrder"][2] = 1; },
                   "puzzleTiles.randomOrder[2]", "duplicate: cell 1 is already the start of the block of cell 1"},
        BrokenFile{"randomOrder out of range", [](json& j) { board(j)["randomOrder"][0] = -2; },
                   "puzzleTiles.randomOrder[0]", "cell -2 is out of range"},
        BrokenFile{"randomOrder written as -1", [](json& j) { board(j)["randomOrder"][0] = -1; },
                   "puzzleTiles.randomOrder[0]", "cell -1 is out of range"},
        BrokenFile{"randomOrder null for a block", [](json& j) { board(j)["randomOrder"][4] = nullptr; },
                   "puzzleTiles.randomOrder[4]", "null, but cell 4 holds a block"},
        BrokenFile{"randomOrder too short", [](json& j) { board(j)["randomOrder"].erase(0); },
                   "puzzleTiles.randomOrder", "expected 9 entries"},
        BrokenFile{"star on an empty cell", [](json& j) { board(j)["starPosIndexes"] = {5}; },
                   "puzzleTiles.starPosIndexes[0]", "star on cell 5, which is empty"},
        BrokenFile{"decoration on an empty cell", [](json& j) { board(j)["extraObjectIndexes"] = {5}; },
                   "puzzleTiles.extraObjectIndexes[0]", "decoration on cell 5, which is empty"},
        BrokenFile{"too few extraObjs", [](json& j) { board(j)["extraObjectIndexes"] = {0, 2}; },
                   "puzzleTiles.extraObjs", "too few entries: 2 decorated cells but 1 decorations"},
        BrokenFile{"block used as decoration",
                   [](json& j) { board(j)["extraObjs"][0]["extraObjRef"] = "ground_sand"; },
                   "puzzleTiles.extraObjs[0].extraObjRef", "is a block, not a decoration"},
        BrokenFile{"unknown theme", [](json& j) { j["levelInfo"]["levelTheme"] = "lava"; }, "levelInfo.levelTheme",
                   "unknown theme 'lava'"},
        BrokenFile{"help marker off the board", [](json& j) { j["levelInfo"]["helpBlock"] = 30; },
                   "levelInfo.helpBlock", "out of range"},
        BrokenFile{"unknown field", [](json& j) { board(j)["tilespace"] = 1.1; }, "puzzleTiles.tilespace",
                   "unknown field"},
        BrokenFile{"format from the future", [](json& j) { j["format"] = 2; }, "format", "unsupported format 2"},
        BrokenFile{"no gate", [](json& j) { j["gates"] = json::array(); }, "gates", "at least one is needed"},
        BrokenFile{"flat trigger", [](json& j) { j["gates"][0]["trigger"]["size"] = {1, 0, 1}; },
                   "gates[0].trigger.size", "must be positive"},
        BrokenFile{"tutorial block out of range", [](json& j) { j["tutorial"]["steps"][0]["block"] = 8; },
                   "tutorial.steps[0].block", "block 8 is out of range 0..7"},
        BrokenFile{"unknown direction", [](json& j) { j["tutorial"]["steps"][0]["direction"] = "up"; },
                   "tutorial.steps[0].direction", "unknown direction 'up'"},
        BrokenFile{"huge number", [](json& j) { board(j)["_pSize"] = 1e300; }, "puzzleTiles._pSize",
                   "expected an integer"},
        BrokenFile{"integer too large", [](json& j) { board(j)["blanks"] = {5000000000LL}; },
                   "puzzleTiles.blanks[0]", "out of range"},
        BrokenFile{"negative seed", [](json& j) { j["meta"]["seed"] = -1; }, "meta.seed", "non-negative"}),
    testing::NamedCase{});

TEST(LevelReader, MalformedJsonNamesTheFileAndWhere) {
  // Each text breaks the grammar itself: objects and arrays left open, a comma before the closing
  // brace, a literal cut short.
  for (const char* text : {"", "{", "{\"format\": 1,}", "[1, 2", "nul"}) {
    const auto read = readLevelText(text, "broken.json");
    ASSERT_FALSE(read.ok()) << text;
    EXPECT_EQ(read.error().file, "broken.json");
    EXPECT_EQ(read.error().field, "");
    EXPECT_NE(read.error().reason.find("malformed JSON"), std::string::npos) << read.error().reason;
  }
}

// The parser would keep the last of two equal keys, so a file could say two things at once.
TEST(LevelReader, RepeatedKeyIsAnError) {
  // The fault is put into the text because a JSON object in memory cannot hold two equal keys.
  std::string text = testing::sampleLevelText();
  // Must match the layout of dump(2) to the letter: one space after the colon, and a comma because
  // _pSize sorts before the other keys of its object.
  const std::string once = "\"_pSize\": 3,";
  const auto at = text.find(once);
  ASSERT_NE(at, std::string::npos);
  // The text now reads 4 and then 3. Keeping the last value would give the valid size 3, so only a
  // check for repeats can reject this file.
  text.insert(at, "\"_pSize\": 4, ");
  const auto read = readLevelText(text, "twice.json");
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().reason.find("key \"_pSize\" is repeated"), std::string::npos) << read.error().reason;
  // The same key in two different objects is fine.
  EXPECT_TRUE(readLevelText(testing::sampleLevelText(), "sample.json").ok());
}

// The text is well-formed JSON, so parsing succeeds and the refusal has to come from the check of
// the root.
TEST(LevelReader, DocumentThatIsNotAnObject) {
  const auto read = readLevelText("[1, 2, 3]", "array.json");
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().reason.find("expected an object"), std::string::npos);
}

TEST(LevelReader, DeeplyNestedJsonDoesNotCrash) {
  // The brackets balance, so depth is the difficulty: code that calls itself once per level could
  // run out of stack at 100000 levels. Which error is reported does not matter here, only that one
  // is returned.
  const std::string text = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(readLevelText(text, "deep.json").ok());
}

TEST(LevelReader, MissingFileIsAnErrorNamingIt) {
  const auto read = readLevelFile("/nonexistent/level.json");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().file, "/nonexistent/level.json");
  // With no field to name, the message is just the file, a colon and the reason.
  EXPECT_EQ(read.error().message(), "/nonexistent/level.json: cannot open the file");
}

TEST(LevelWriter, RoundTripsThroughTheReader) {
  const LevelDescription original = testing::sampleDescription();
  const std::string text = writeLevelText(original);
  const auto again = readLevelText(text, "again.json");
  ASSERT_TRUE(again.ok()) << again.error().message();
  // Comparing the two texts covers each field that is written. A field the writer left out and the
  // reader did not require would be missing from both and go unnoticed here.
  EXPECT_EQ(writeLevelText(again.value()), text);
  // 1.1f widened to double is about 1.10000002, so printing it as a double would put those extra
  // digits into the file.
  EXPECT_NE(text.find("\"tileSpace\": 1.1,"), std::string::npos) << "floats keep their short form";
  // The -1 held in memory for the empty cell must go out as null again, since the reader refuses a
  // written -1.
  EXPECT_NE(text.find("\"randomOrder\": [0, 1, 2, 4, 5, null, 6, 7, 8]"), std::string::npos);
}

TEST(LevelWriter, WritesAFileAndReportsAnUnwritableOne) {
  const auto dir = std::filesystem::temp_directory_path() / "rb-levels-writer-test";
  // A failed ASSERT leaves the test before the cleanup at its end, so the directory may still be
  // there from an earlier run. An existing one is accepted.
  std::filesystem::create_directories(dir);
  const auto file = dir / "level.json";
  ASSERT_TRUE(writeLevelFile(testing::sampleDescription(), file).ok());
  EXPECT_TRUE(readLevelFile(file).ok());
  // Nothing creates missing-dir, so this also requires that the writer reports a missing parent
  // directory instead of making it.
  const auto bad = writeLevelFile(testing::sampleDescription(), dir / "missing-dir" / "level.json");
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().reason.find("cannot open the file for writing"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace levels
