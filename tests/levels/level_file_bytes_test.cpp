/*
 * Guards the reading of level files against things that are not ordinary files and against text
 * that would disturb an error line. Each test works in its own temporary directory, fills it with
 * awkward entries and checks the error that comes back, first from the byte reader and then from
 * the loaders built for levels.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "levels/level_file_bytes.h"
#include "levels/level_loader.h"
#include "test_support.h"

namespace levels {
namespace {

class LevelFiles : public ::testing::Test {
 protected:
  LevelFiles() {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and it creates a
    // directory no other run is using.
    std::string pattern = (std::filesystem::temp_directory_path() / "rb-levels-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  // Removing a link deletes the link itself and leaves its target, the zero device, alone.
  ~LevelFiles() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

// None of these may hang or abort the reader; each is an error naming the file.
TEST_F(LevelFiles, OnlyARegularFileWithinTheLimitIsRead) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
  };
  // A pipe without a writer would block when opened for reading, and the zero device never ends,
  // so the kind of file matters before its content does.
  const Case cases[] = {
      {"a directory", [](const auto& f) { std::filesystem::create_directory(f); }, "not a file"},
      {"a named pipe", [](const auto& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
      {"a link to the zero device", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
       "not a regular file"},
      {"a file one byte too large",
       [](const auto& f) { std::ofstream(f) << std::string(kMaxLevelFileBytes + 1, ' '); }, "file too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir_ / (std::string(c.name) + ".json");
    c.make(file);
    auto read = readLevelBytes(file);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().file, file.string());
    EXPECT_NE(read.error().reason.find(c.reason), std::string::npos) << read.error().reason;
  }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before it is read.
  std::ofstream(dir_ / "limit.json") << std::string(kMaxLevelFileBytes, ' ');
  EXPECT_TRUE(readLevelBytes(dir_ / "limit.json").ok()) << "a file of exactly the limit reads";
  // The loader reports each of them and goes on.
  EXPECT_EQ(loadLevelDirectory(dir_).errors.size(), 5u);
}

TEST_F(LevelFiles, TextFromTheFileIsEscapedInErrorLines) {
  const std::filesystem::path file = dir_ / "bad\x1b[2Jname.json";
  // The newline and the escape character go into the JSON string raw, which JSON does not allow,
  // so reading has to fail.
  std::ofstream(file) << "{\"format\": 1, \"puzzleTiles\": {\"_pSize\": 3, \"tiles\": [{\"_objRef\": \"ro\nad\x1b\"}]}}";
  const auto read = readLevelFile(file);
  ASSERT_FALSE(read.ok());
  const std::string line = read.error().message();
  // The cast matters where char is signed: bytes above 0x7f would be negative there and count as
  // control characters.
  for (char ch : line) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) << line;
  EXPECT_NE(line.find("bad?[2Jname.json"), std::string::npos) << line;
}

}  // namespace
}  // namespace levels
