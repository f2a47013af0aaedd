/*
 * Loads whole directories of level files and checks what is kept and what is reported. Each test
 * writes its files into a fresh directory, calls loadLevelDirectory and looks at the two lists it
 * returns, levels and errors. One bad file must not stop the others from loading.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "levels/level_loader.h"
#include "test_support.h"

namespace levels {
namespace {

class LevelLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("rb-loader-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, since the directory name depends only
    // on the test name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The stream closes when the statement ends, so the file is complete before the loader sees it.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

  std::filesystem::path dir_;
};

TEST_F(LevelLoader, KeepsTheGoodLevelsAndReportsEachBadFileOnce) {
  nlohmann::json unplayable = testing::sampleLevel();
  unplayable["puzzleTiles"]["starPosIndexes"] = {0, 2};  // stars off the road: two problems
  // Written in reverse order on purpose to the check below: the levels must come back sorted by
  // name, whatever order they were created in.
  write("002.json", testing::sampleLevelText());
  write("001.json", testing::sampleLevelText());
  write("003.json", "{ not json");
  write("004.json", unplayable.dump());
  write("notes.txt", "not a level");
  const LevelSet set = loadLevelDirectory(dir_);
  ASSERT_EQ(set.levels.size(), 2u);
  EXPECT_EQ(set.levels[0].name, "001");
  EXPECT_EQ(set.levels[1].name, "002");
  EXPECT_EQ(set.levels[0].level.puzzleTiles._pSize, 3);
  // Five files give two levels and two errors. The text file appears in neither list, and 004.json
  // has two bad stars but is reported once, with the first of them.
  ASSERT_EQ(set.errors.size(), 2u);
  EXPECT_EQ(std::filesystem::path(set.errors[0].file).filename(), "003.json");
  EXPECT_NE(set.errors[0].reason.find("malformed JSON"), std::string::npos);
  EXPECT_EQ(std::filesystem::path(set.errors[1].file).filename(), "004.json");
  EXPECT_EQ(set.errors[1].field, "puzzleTiles.starPosIndexes[0]");
}

TEST_F(LevelLoader, CanSkipTheValidator) {
  nlohmann::json unplayable = testing::sampleLevel();
  unplayable["puzzleTiles"]["starPosIndexes"] = {0};
  write("001.json", unplayable.dump());
  // The same file loads when validation is off and is an error with the default options, so
  // reading alone does not object to a star off the road.
  EXPECT_EQ(loadLevelDirectory(dir_, LoadOptions{.validate = false, .validation = {}}).levels.size(), 1u);
  EXPECT_EQ(loadLevelDirectory(dir_).errors.size(), 1u);
}

TEST_F(LevelLoader, AMissingDirectoryIsOneError) {
  // A directory that cannot be read comes back as an ordinary error in the result, so the caller
  // needs no separate handling for it.
  const LevelSet set = loadLevelDirectory(dir_ / "nowhere");
  EXPECT_TRUE(set.levels.empty());
  ASSERT_EQ(set.errors.size(), 1u);
  EXPECT_NE(set.errors[0].reason.find("cannot read the directory"), std::string::npos);
}

}  // namespace
}  // namespace levels
