/*
 * Runs the whole game in the test process, headless, and judges it by its exit status and by what
 * it wrote to the two streams. Start fills in the options common to all cases, so a test passes
 * only those it is about. Files the game is to trip over must be written into the scratch
 * directory before Start is called, because the run is over when it returns.
 */
#include "app/game_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/store/scratch_directory.h"
#include "platform/store/sqlite_prefs.h"
#include "support/shipped_levels.h"

namespace {

using engine::testing_store::ScratchDirectory;
using engine::testing_store::WriteFileBytes;

struct Outcome {
    int status;
    std::string out, err;
};

class GameAppTest : public ::testing::Test {
protected:
    Outcome Start(app::AppOptions options) {
        options.headless = true;
        options.autoplayLevels = 1;
        // Only a test that names no folder gets this one; either way the saved values stay inside
        // the scratch directory.
        if (options.dataDirectory.empty()) options.dataDirectory = (dir / "data").string();
        std::ostringstream out, err;
        // The app is a temporary, destroyed at the end of this statement, so anything it writes
        // while closing is already in the streams when they are read.
        int status = app::GameApp(options, out, err).Run();
        return {status, out.str(), err.str()};
    }
    ScratchDirectory dir;
};

TEST_F(GameAppTest, NoPlayableLevelIsSaidAndTheGameExitsNonZero) {
    std::filesystem::create_directory(dir / "levels");
    // The only file in the folder, and not valid JSON, so leaving it out leaves nothing to play.
    WriteFileBytes(dir / "levels" / "001.json", "{not a level");
    Outcome r = Start({.levelsDirectory = (dir / "levels").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("level left out: "), std::string::npos) << "even without --dev\n" << r.err;
    EXPECT_NE(r.err.find("no playable level in " + (dir / "levels").string()), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("LEVEL"), std::string::npos);
}

TEST_F(GameAppTest, LevelPastTheLastIsACommandLineError) {
    Outcome r = Start({.levelsDirectory = testing_support::ShippedLevels().string(), .level = 1000});
    // 2 stands for a bad argument, as against 1 for a run that found no level.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--level 1000 is past the last level"), std::string::npos) << r.err;
}

TEST_F(GameAppTest, ControlCharactersInAFolderNameReachStandardErrorEscaped) {
    const std::string folder = "data\x1b[2J\x1b]0;owned\x07\nfake";
    std::filesystem::create_directories(dir / folder);
    // These bytes are no SQLite database, which forces a message that carries the path.
    WriteFileBytes(dir / folder / "prefs.db", std::string(3000, '\xA7'));
    Outcome r = Start({.dataDirectory = (dir / folder).string(),
                       .levelsDirectory = testing_support::ShippedLevels().string(),
                       .level = 1});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("data\\x1b[2J\\x1b]0;owned\\x07\\nfake/prefs.db"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.err.find("\nfake"), std::string::npos) << "no line of its own";
}

TEST_F(GameAppTest, AStoreProblemReachesStandardErrorWithoutDev) {
    std::filesystem::create_directories(dir / "data");
    WriteFileBytes(dir / "data" / "prefs.db", std::string(3000, '\xA7'));
    Outcome r = Start({.levelsDirectory = testing_support::ShippedLevels().string(), .level = 1});
    EXPECT_EQ(r.status, 0) << r.err;
    // The unreadable file is kept under a new name, and the level is still played to a status of
    // 0.
    EXPECT_NE(r.err.find("moved it to " + (dir / "data" / "prefs.db.corrupt-1").string()), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("currentLevel"), std::string::npos) << "the game's own lines need --dev\n" << r.err;
}

}  // namespace
