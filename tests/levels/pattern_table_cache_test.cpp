/*
 * Checks that pattern tables loaded through an on-disk cache equal tables built directly from the
 * same model, whether the file is absent, intact, damaged or impossible to write. The fixture
 * gives each test its own directory under the system's temporary one, and a small eight-puzzle
 * model supplies the tables. Results are judged by three things a load returns: the tables,
 * whether they were read from the file, and a problem text. A last test, without the fixture,
 * changes the process environment to check where the user's cache directory falls.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "levels/pattern_table_cache.h"
#include "levels/slide_model.h"

namespace levels {
namespace {

constexpr int E = BoardState::kEmpty;
// 65536, given alike to the cache and to the tables built directly, so that both sides of a
// comparison are made under one size.
constexpr std::uint64_t kEntries = std::uint64_t{1} << 16;

// Cells below `lastTile` take only their own block; those from it to 7 take either `lastTile` or
// 7. So 8 gives every block one home, while 6 lets blocks 6 and 7 stand on cells 6 and 7 either
// way round: same start, different rule.
SlideModel eightPuzzle(int lastTile) {
  std::vector<std::vector<int>> allowed(9);
  for (int cell = 0; cell < lastTile; ++cell) allowed[static_cast<std::size_t>(cell)] = {cell};
  for (int cell = lastTile; cell < 8; ++cell) allowed[static_cast<std::size_t>(cell)] = {lastTile, 7};
  return SlideModel(SolutionRule(3, allowed), BoardState(3, {0, 1, 2, 3, 4, 5, 6, 7, E}));
}

class PatternTableCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("rb-table-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The seed can repeat between runs, so leftovers of an earlier one are cleared; otherwise a
    // first load could find a file already there.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

bool sameTables(const PatternDatabases& a, const PatternDatabases& b) {
  // Equal counts keep `g` in range for `b` in the loop below.
  if (a.groups().size() != b.groups().size()) return false;
  for (std::size_t g = 0; g < a.groups().size(); ++g) {
    if (a.groups()[g].kinds != b.groups()[g].kinds || a.groups()[g].distance != b.groups()[g].distance) return false;
  }
  return true;
}

TEST_F(PatternTableCacheTest, BuildsAndWritesOnceThenReadsTheSameTables) {
  const SlideModel model = eightPuzzle(8);
  const PatternTableCache cache(dir_);
  const auto first = cache.load(model, kEntries);
  EXPECT_FALSE(first.read);
  EXPECT_EQ(first.problem, "");
  ASSERT_TRUE(std::filesystem::exists(cache.fileFor(model, kEntries)));
  const auto second = cache.load(model, kEntries);
  EXPECT_TRUE(second.read);
  EXPECT_TRUE(sameTables(*first.tables, *second.tables));
  EXPECT_TRUE(sameTables(*second.tables, PatternDatabases(model, kEntries)));
  // Another rule or table size is another file.
  EXPECT_NE(cache.fileFor(eightPuzzle(6), kEntries), cache.fileFor(model, kEntries));
  EXPECT_NE(cache.fileFor(model, kEntries / 2), cache.fileFor(model, kEntries));
}

// Whatever happened to the file, the tables come out right and the file is whole again.
TEST_F(PatternTableCacheTest, ADamagedFileIsBuiltAgainAndRewritten) {
  const SlideModel model = eightPuzzle(8);
  const PatternTableCache cache(dir_);
  const PatternDatabases truth(model, kEntries);
  const auto file = cache.fileFor(model, kEntries);
  // The unary plus turns each lambda into a plain function pointer; without it their types differ
  // and the list has no common element type.
  const auto damages = {
      +[](std::string& b) { b.resize(b.size() / 2); },       // cut short
      +[](std::string& b) { b[b.size() / 2] ^= 0x01; },      // one bit flipped in the tables
      +[](std::string& b) { b[3] = 'X'; },                   // not our file
      +[](std::string& b) { b.clear(); },                    // empty
      +[](std::string& b) { b += "trailing"; },              // more than it should hold
  };
  int damage = 0;
  for (auto spoil : damages) {
    // Makes sure a file exists to spoil: the first round builds it, later ones find what the
    // previous round restored.
    ASSERT_TRUE(cache.load(model, kEntries).tables);
    std::string bytes;
    {
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    spoil(bytes);
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the next load.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto rebuilt = cache.load(model, kEntries);
    EXPECT_FALSE(rebuilt.read) << damage;
    EXPECT_NE(rebuilt.problem.find("damaged"), std::string::npos) << damage;
    EXPECT_TRUE(sameTables(*rebuilt.tables, truth)) << damage;
    // Only a second load shows that the rebuilt tables were also written back.
    EXPECT_TRUE(cache.load(model, kEntries).read) << damage;
    ++damage;
  }
}

TEST_F(PatternTableCacheTest, AnUnwritableDirectoryIsSaidAndTheTablesStillCome) {
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "file") << "x";
  const PatternTableCache cache(dir_ / "file" / "sub");  // under a plain file: cannot be made
  const SlideModel model = eightPuzzle(8);
  const auto loaded = cache.load(model, kEntries);
  ASSERT_TRUE(loaded.tables);
  EXPECT_TRUE(sameTables(*loaded.tables, PatternDatabases(model, kEntries)));
  EXPECT_NE(loaded.problem.find("cannot make"), std::string::npos) << loaded.problem;
}

TEST(PatternTableCacheDirectory, FollowsXdgCacheHomeElseHome) {
  // Copies the value, since the pointer from getenv may not survive the setenv calls below.
  const auto keep = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto xdg = keep("XDG_CACHE_HOME");
  const auto home = keep("HOME");
  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_CACHE_HOME", "/var/cache/player", 1);
  EXPECT_EQ(PatternTableCache::userDirectory(), std::filesystem::path("/var/cache/player/roadblocks"));
  ::setenv("XDG_CACHE_HOME", "relative/cache", 1);  // not absolute: ignored, as the convention says
  EXPECT_EQ(PatternTableCache::userDirectory(), std::filesystem::path("/home/player/.cache/roadblocks"));
  ::unsetenv("XDG_CACHE_HOME");
  ::unsetenv("HOME");
  EXPECT_EQ(PatternTableCache::userDirectory(), std::nullopt);
  // Both variables are unset here, so one that was absent at the start stays absent. The checks
  // above are EXPECTs, which do not return early, so a failure still reaches this restoring.
  if (xdg) ::setenv("XDG_CACHE_HOME", xdg->c_str(), 1);
  if (home) ::setenv("HOME", home->c_str(), 1);
}

}  // namespace
}  // namespace levels
