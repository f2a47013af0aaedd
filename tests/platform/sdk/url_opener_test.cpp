/*
 * Follows a link from the game to the desktop: IsOpenableUrl judges the text, SystemUrlOpener
 * refuses it or passes it on, and a launcher starts the program. The opener tests replace the
 * launcher with a recording function, so no browser starts and the exact argument list can be
 * compared. The ProcessLauncher tests run real programs such as touch and true, so they need a
 * POSIX system and wait, with a limit, for what the child does. The opener fixture captures its
 * log, which lets a test read the lines written for a refusal or a failed start.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/process_launcher.h"
#include "platform/sdk/system_url_opener.h"
#include "platform/sdk/url_check.h"
#include "platform/store/scratch_directory.h"

namespace engine {
namespace {

TEST(UrlCheckTest, OnlyWebLinksInPlainTextPass) {
    struct Case {
        std::string url;
        bool accepted;
    };
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/page?id=com.example.game&x=1#top", true},
        {"market://details?id=com.example.game", false},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://example.com/%20encoded", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://x; rm -rf ~", false},
        {"", false},
        {"https://exa mple.com", false},
        {"https://example.com\n--help", false},
        {"https://example.com\r", false},
        {"https://example.com\t", false},
        {std::string("https://example.com\0.evil", 25), false},
        {"https://example.com/\x7f", false},
        {"https://example.com/caf\xC3\xA9", false},
        {"http://", false},
        {"https:///only/a/path", false},
        {"https:?q", false},
        {"ftp://example.com", false},
        {"xhttp://example.com", false},
        {"-https://example.com", false},
        {"market:details?id=x", false},
        {"https://" + std::string(kLongestUrl, 'a'), false},
    };
    // A refused link can hold line breaks, so the failure message prints it through UrlForLog as
    // well.
    for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.accepted) << UrlForLog(c.url);
}

TEST(UrlCheckTest, LoggedLinkCannotBreakTheLogLine) {
    // Each control byte becomes one question mark, so the length stays the same. Length is cut
    // separately: 500 characters become the first 200 and three dots.
    EXPECT_EQ(UrlForLog("a\nb\rc\x7f"), "a?b?c?");
    EXPECT_EQ(UrlForLog(std::string(500, 'x')), std::string(200, 'x') + "...");
}

class SystemUrlOpenerTest : public ::testing::Test {
protected:
    SystemUrlOpenerTest() { log.StartCapture(); }
    // Builds a launcher that notes its arguments and answers `starts`. The function points back at
    // the fixture, so it must not be called after the test ends. A failed start is noted in
    // launches too, and only then is error written.
    LaunchProgram Recording(bool starts = true) {
        return [this, starts](const std::vector<std::string>& argv, std::string& error) {
            launches.push_back(argv);
            if (!starts) error = "No such file or directory";
            return starts;
        };
    }

    Log log;
    std::vector<std::vector<std::string>> launches;
};

TEST_F(SystemUrlOpenerTest, AcceptedLinkIsTheOpenersOnlyArgument) {
    SystemUrlOpener opener(log, Recording());
    // Shell characters alone do not get a link refused; they have to arrive unchanged inside the
    // one argument.
    EXPECT_TRUE(opener.Open("https://example.com/details?id=com.example.game&referrer=a;b$(c)"));
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0], (std::vector<std::string>{"xdg-open", "https://example.com/details?id=com.example.game&referrer=a;b$(c)"}));
    EXPECT_TRUE(log.captured().empty());
}

TEST_F(SystemUrlOpenerTest, RefusedLinkStartsNothingAndSaysSo) {
    SystemUrlOpener opener(log, Recording());
    EXPECT_FALSE(opener.Open("http://x; rm -rf ~"));
    EXPECT_FALSE(opener.Open("file:///home/player/.ssh/id_rsa"));
    EXPECT_TRUE(launches.empty());
    ASSERT_EQ(log.captured().size(), 2u);
    EXPECT_EQ(log.captured()[0].level, LogLevel::Error);
    EXPECT_EQ(log.captured()[0].text, "Refused to open link http://x; rm -rf ~");
}

TEST_F(SystemUrlOpenerTest, OpenerThatCannotStartIsAFailureWithAnErrorLine) {
    SystemUrlOpener opener(log, Recording(/*starts=*/false));
    EXPECT_FALSE(opener.Open("https://example.com"));
    // The text after the last colon is what the launcher wrote into error, so the system's reason
    // reaches the log.
    EXPECT_TRUE(log.Contains("Could not start xdg-open for https://example.com: No such file or directory"));
}

// Waits (bounded) for a file a child process is making.
bool AppearsWithin(const std::filesystem::path& file, std::chrono::seconds limit) {
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    auto until = std::chrono::steady_clock::now() + limit;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(ProcessLauncherTest, ArgumentsReachTheProgramVerbatimWithNoShellInBetween) {
    testing_store::ScratchDirectory dir;
    // Through a shell this would make "a" and other files; verbatim it is one odd file name.
    const std::string trap = "a; touch b $(touch c) `touch d` * ~";
    ProcessLauncher launcher;
    std::string error;
    ASSERT_TRUE(launcher.Launch({"touch", (dir / trap).string()}, error)) << error;
    ASSERT_TRUE(AppearsWithin(dir / trap, std::chrono::seconds(10)));
    // The trap text has no slash, so it names a single entry; a count of one shows that b, c and d
    // were not made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ProcessLauncherTest, MissingProgramIsReportedNotStarted) {
    ProcessLauncher launcher;
    std::string error;
    EXPECT_FALSE(launcher.Launch({"rb-no-such-program"}, error));
    EXPECT_FALSE(error.empty());
    // Cleared so the next check cannot pass on the old message: an empty argument list has to give
    // an error of its own.
    error.clear();
    EXPECT_FALSE(launcher.Launch({}, error));
    EXPECT_FALSE(error.empty());
}

TEST(ProcessLauncherTest, EndedChildrenAreCollectedSoNoneLingers) {
    ProcessLauncher launcher;
    std::string error;
    ASSERT_TRUE(launcher.Launch({"true"}, error));
    ASSERT_TRUE(launcher.Launch({"true"}, error));
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The children end at their own pace, so the count is polled until it drops to zero or ten
    // seconds pass.
    while (launcher.CollectEnded() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(launcher.CollectEnded(), 0u);
    int status = 0;
    // With WNOHANG, waitpid gives 0 while a child is still running and -1 when the process has
    // none. It asks about the whole test process, so a child left by an earlier test in the same
    // run would show up here too.
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "no child is left unwaited for";
}

}  // namespace
}  // namespace engine
