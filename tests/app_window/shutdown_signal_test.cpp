// The game in a real window, asked to end by SIGTERM or SIGINT as a logout, a shutdown or
// Ctrl-C would: it must end as its window's close does, with status 0 and its save committed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/log/log.h"
#include "platform/store/scratch_directory.h"
#include "platform/store/sqlite_prefs.h"
#include "support/shipped_levels.h"

namespace {

using namespace std::chrono_literals;

// Runs the game as a child process with both output streams sent to `output`, for the failure
// messages. The caller gets the child's pid and has to wait for it.
pid_t StartWindowedGame(const std::filesystem::path& data, const std::filesystem::path& output) {
    pid_t child = fork();
    if (child == 0) {
        std::freopen(output.c_str(), "w", stdout);
        std::freopen(output.c_str(), "a", stderr);
        const std::string levels = testing_support::ShippedLevels().string();
        execl(RB_GAME_BINARY, RB_GAME_BINARY, "--data-dir", data.c_str(), "--levels", levels.c_str(), "--size",
              "270x480", static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves the test process's copied exit handlers and
        // stdio buffers alone, and 127 then fails the check for status 0.
        _exit(127);
    }
    return child;
}

// Polls, since waitpid with WNOHANG gives 0 while the child still runs. True means the child is
// reaped and `status` is filled in; false leaves it running.
bool EndsWithin(pid_t child, std::chrono::seconds limit, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(ShutdownSignalTest, SigtermAndSigintEndAWindowedGameAsClosingItsWindowDoes) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        // A new directory for each signal, so the SIGINT run can't pass on the save left by the
        // SIGTERM run.
        engine::testing_store::ScratchDirectory dir;
        const auto save = dir / "prefs.db";
        pid_t game = StartWindowedGame(dir.path(), dir / "output.txt");
        // The first frame's end commits a first run's defaults: the window is up and playing.
        int status = 0;
        // The wait also stops after 20 s or as soon as the game ends by itself.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!(std::filesystem::exists(save) && std::filesystem::file_size(save) > 0) &&
               std::chrono::steady_clock::now() < deadline && waitpid(game, &status, WNOHANG) == 0)
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(300ms);
        kill(game, signal);
        ASSERT_TRUE(EndsWithin(game, 10s, status)) << "still running 10 s after the signal";
        const std::string output = engine::testing_store::FileBytes(dir / "output.txt");
        // A signal's default action would make this false, which tells a handled signal from a
        // plain kill. The exit status below has a meaning only once this holds.
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself\n" << output;
        EXPECT_EQ(WEXITSTATUS(status), 0) << output;
        EXPECT_EQ(output.find("No window can be opened"), std::string::npos) << output;
        engine::Log log;
        // Capture starts before the store opens, so that messages logged while opening the file
        // count too.
        log.StartCapture();
        engine::SqlitePrefs next(save, log);
        EXPECT_TRUE(next.persistent());
        // The fallback of -1 differs from the expected 1, so a missing key fails.
        EXPECT_EQ(next.GetInt("musicIsOn", -1), 1) << "the save was committed";
        EXPECT_TRUE(log.captured().empty()) << "the file is sound";
    }
}

}  // namespace
