#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/store/scratch_directory.h"
#include "platform/store/sqlite_prefs.h"

namespace engine {
namespace {

using testing_store::FileBytes;
using testing_store::ScratchDirectory;
using testing_store::WriteFileBytes;
using namespace std::chrono_literals;

// The files the store fuzzer found a fault with (tests/fuzz/regressions/store_reads/): whatever
// a save holds, the game opens it, saves to it and finds the value on the next run.
TEST(StoreFuzzRegressions, EveryFoundSaveOpensAndTakesAValue) {
    const std::filesystem::path found = std::filesystem::path(RB_SOURCE_DIR) / "tests/fuzz/regressions/store_reads";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(found)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        ScratchDirectory dir;
        const std::filesystem::path file = dir / "prefs.db";
        WriteFileBytes(file, FileBytes(entry.path()));
        Log log;
        log.SetSink([](const LogLine&) {});
        {
            SqlitePrefs prefs(file, log, 0ms);
            ASSERT_TRUE(prefs.persistent());
            EXPECT_TRUE(prefs.SetInt("totalCoins", 7));
        }
        SqlitePrefs again(file, log, 0ms);
        EXPECT_TRUE(again.persistent());
        EXPECT_EQ(again.GetInt("totalCoins"), 7);
    }
    EXPECT_GT(files, 0) << "the regression files are where the test looks";
}

}  // namespace
}  // namespace engine
