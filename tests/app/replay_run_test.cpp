// Replays as a player's bug report travels: recorded by one process on its own save, played by
// another in another folder with no save at all, through the real game binary.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/store/scratch_directory.h"
#include "support/shipped_levels.h"

namespace {

using engine::testing_store::FileBytes;
using engine::testing_store::ScratchDirectory;
using engine::testing_store::WriteFileBytes;

// status is the exit code of the game, or -1 when it could not be started or did not exit
// normally.
struct Outcome {
    int status;
    std::string out, err;
};

// Each run is a separate process, so a recording and its replay share only what lies on disk under
// dir.
class ReplayRunTest : public ::testing::Test {
protected:
    // Runs the game with `arguments` (paths from this test's own folder only), HOME set to
    // `home` so that nothing falls back on the user's own save.
    Outcome Game(const std::string& arguments, const std::filesystem::path& home) {
        // popen hands back standard output alone, so the error text goes through a file; each run
        // overwrites it.
        const auto errFile = dir / "stderr.txt";
        // XDG_DATA_HOME is removed because it would take precedence over HOME as the place for
        // user data. The single quotes keep paths with spaces in one piece.
        const std::string command = "env -u XDG_DATA_HOME HOME='" + home.string() + "' '" RB_GAME_BINARY "' " +
                                    arguments + " 2>'" + errFile.string() + "'";
        Outcome outcome{};
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        // Appends by count, so zero bytes in the output survive; a null pipe ends the loop before
        // the first read.
        for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.out.append(buffer, n);
        int raw = pipe ? pclose(pipe) : -1;
        // pclose gives a wait status, not an exit code: on Linux an exit with 2 arrives as 512 and
        // is unpacked here. The -1 of a failed popen does not count as a normal exit and stays -1.
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // Read only after pclose has waited for the process, when the file is complete.
        outcome.err = FileBytes(errFile);
        return outcome;
    }
    // Takes the text from the first line that starts with a brace to the end of the output, and
    // null when there is none. In "ok\n{}" the match is at 2 and parsing starts at 3, past the
    // newline.
    static nlohmann::json Report(const std::string& out) {
        auto at = out.find("\n{");
        return at == std::string::npos ? nlohmann::json() : nlohmann::json::parse(out.substr(at + 1));
    }
    ScratchDirectory dir;
};

// The recorded run starts from a save that already holds progress, so a replay that began from an
// empty one would end in a different state.
TEST_F(ReplayRunTest, ARunRecordedOnOneSaveReplaysElsewhereToTheSameState) {
    const auto player = dir / "player";
    const auto other = dir / "elsewhere";
    std::filesystem::create_directories(other);
    // Starts with a space because it is appended straight after other arguments.
    const std::string levels = " --levels '" + testing_support::ShippedLevels().string() + "'";
    // Progress, coins and keys already saved before the recorded run starts.
    ASSERT_EQ(Game("--headless --autoplay 4 --data-dir '" + player.string() + "'" + levels, dir.path()).status, 0);
    const auto file = dir / "report.rec";
    // The flags send the run through fails, undos and hints; the checks on the report further down
    // make sure that each of these really happened.
    Outcome recorded = Game("--headless --autoplay 5 --fail-every 2 --chests --daily --undo-every 3 --hints --json --seed 9 --data-dir '" +
                                player.string() + "' --record '" + file.string() + "'" + levels,
                            dir.path());
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    // The leading newline ties the match to the start of a line.
    ASSERT_NE(FileBytes(file).find("\nsave int "), std::string::npos) << "the starting save travels with the file";

    // Uses the same level files, since a replay on others is refused, but names no data directory
    // and has an empty folder as its home.
    Outcome replayed = Game("--replay '" + file.string() + "' --json" + levels, other);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_NE(replayed.out.find("replay played "), std::string::npos);
    const nlohmann::json a = Report(recorded.out), b = Report(replayed.out);
    ASSERT_FALSE(a.is_null());
    ASSERT_FALSE(b.is_null()) << replayed.out;
    EXPECT_GT(a["fails"].get<int>(), 0) << "the recorded run went through the fail pages";
    EXPECT_GT(a["undos"].get<int>(), 0) << "and took slides back";
    EXPECT_GT(a["hints"].get<int>(), 0) << "and followed hints";
    // Only these parts of the two reports have to agree; the name is printed to show which one
    // differs.
    for (const char* part : {"saved", "counters", "vehicles", "reminders", "clock"})
        EXPECT_EQ(a[part], b[part]) << part;
    // A save made by falling back on the home folder would appear under .local here.
    EXPECT_FALSE(std::filesystem::exists(other / ".local")) << "a replay keeps no save of its own";
}

TEST_F(ReplayRunTest, AReplayOfOtherLevelFilesOrABrokenFileIsRefusedWithAClearError) {
    const auto file = dir / "run.rec";
    const std::string data = " --data-dir '" + (dir / "data").string() + "'";
    ASSERT_EQ(Game("--headless --autoplay 1 --record '" + file.string() + "'" + data, dir.path()).status, 0);

    // The same level set with one file changed by a single byte.
    const auto changed = dir / "levels";
    // Works on a copy so that the shipped levels stay untouched; without a recursive option only
    // the files directly in the folder are copied.
    std::filesystem::copy(testing_support::ShippedLevels(), changed);
    const auto first = changed / "001.json";
    // A trailing space leaves the JSON meaning the same, so the refusal has to come from the bytes
    // of the file and not from the level they describe.
    WriteFileBytes(first, FileBytes(first) + " ");
    Outcome other = Game("--replay '" + file.string() + "' --levels '" + changed.string() + "'", dir.path());
    EXPECT_EQ(other.status, 2);
    EXPECT_NE(other.err.find("recorded on other level files"), std::string::npos) << other.err;

    std::string bytes = FileBytes(file);
    // Keeps the first half, 500 of 1001 bytes for instance. This overwrites the recording, so it
    // must come after the check that needs it whole.
    WriteFileBytes(file, bytes.substr(0, bytes.size() / 2));
    Outcome cut = Game("--replay '" + file.string() + "'", dir.path());
    EXPECT_EQ(cut.status, 2);
    EXPECT_NE(cut.err.find("cut short"), std::string::npos) << cut.err;
}

}  // namespace
