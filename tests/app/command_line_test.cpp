/*
 * Feeds argument lists, without a program name, straight to the parser and checks what comes back:
 * an AppOptions when the list is accepted, a CommandLineError when it is not. Each test asks which
 * alternative the variant holds before reading it, because std::get on the other one throws. The
 * tests share no state and start no game.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

using app::AppOptions;
using app::CommandLineError;
using app::ParseCommandLine;

TEST(CommandLineTest, ReadsEveryFlag) {
    // --json, --fail-every and --from-menu pass here only because --autoplay is in the same list;
    // on their own they are refused further down.
    auto parsed = ParseCommandLine({"--headless", "--autoplay", "3", "--data-dir", "/tmp/x", "--seed", "42", "--json",
                                    "--size", "720x1280", "--fullscreen", "--dev", "--screenshot", "a.png", "--frames",
                                    "9", "--level", "12", "--levels", "lv", "--fail-every", "4", "--videos", "close",
                                    "--from-menu", "--record", "r.rec"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    const auto& o = std::get<AppOptions>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.autoplayLevels, 3);
    EXPECT_EQ(o.dataDirectory, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.json);
    // The size is split at its x with the width first, so "720x1280" is a portrait window.
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.developmentKeys);
    EXPECT_EQ(o.screenshotFile, "a.png");
    EXPECT_EQ(o.screenshotFrames, 9);
    EXPECT_EQ(o.level, 12);
    EXPECT_EQ(o.levelsDirectory, "lv");
    EXPECT_EQ(o.failEvery, 4);
    EXPECT_EQ(o.videos, app::BotVideos::Close);
    EXPECT_TRUE(o.fromMenu);
    EXPECT_EQ(o.recordFile, "r.rec");
    // --replay needs a call of its own: together with --autoplay, --seed or --record, all in the
    // list above, it is refused. --json is accepted beside it without --autoplay.
    auto replay = ParseCommandLine({"--replay", "r.rec", "--json"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(replay));
    EXPECT_EQ(std::get<AppOptions>(replay).replayFile, "r.rec");
}

TEST(CommandLineTest, DevelopmentKeysAreOffUnlessAskedFor) {
    auto parsed = ParseCommandLine({});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    EXPECT_FALSE(std::get<AppOptions>(parsed).developmentKeys);
}

TEST(CommandLineTest, RefusesBadInputWithAMessage) {
    // Each row starts with the flag at fault, since the loop looks for the first argument in the
    // message. Where "--autoplay", "2" follows, the value alone is wrong: --fail-every 0 fails for
    // its 0, --fail-every 2 for the lack of --autoplay.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--autoplay"}, {"--autoplay", "0"}, {"--autoplay", "x"}, {"--seed", "-1"},
        {"--size", "100"}, {"--size", "0x10"}, {"--frames", "0"}, {"--json"}, {"--level", "-3"}, {"--data-dir", ""},
        {"--videos", "sometimes", "--autoplay", "2"}, {"--fail-every", "0", "--autoplay", "2"}, {"--fail-every", "2"},
        {"--videos", "none"}, {"--from-menu"},
        {"--size", "99999x10"}, {"--size", "540x16385"}, {"--data-dir", "--headless"}, {"--levels", "--dev"},
        // A replay is started by its recording alone.
        {"--replay", "r.rec", "--autoplay", "2"}, {"--replay", "r.rec", "--seed", "3"},
        {"--replay", "r.rec", "--record", "s.rec"}, {"--replay", ""}, {"--record", ""},
        {"--undo-every", "1", "--autoplay", "2"}, {"--undo-every", "3"}, {"--hints"},
    };
    for (const auto& args : bad) {
        auto parsed = ParseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args.front();
        EXPECT_NE(std::get<CommandLineError>(parsed).message.find(args.front()), std::string::npos)
            << "the message names the flag";
    }
    // The limit is inclusive: 16384 passes on both sides, while 16385 is refused above.
    auto largest = ParseCommandLine({"--size", "16384x16384"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(largest));
    EXPECT_EQ(std::get<AppOptions>(largest).width, 16384);
    auto folder = ParseCommandLine({"--data-dir", "-x"});
    EXPECT_TRUE(std::holds_alternative<AppOptions>(folder)) << "a folder may start with a dash";
}

TEST(CommandLineTest, HelpListsEveryFlag) {
    // Looks only for the flag names, so the wording and layout of the help can change freely.
    std::string usage = app::UsageText();
    for (const char* flag : {"--data-dir", "--levels", "--size", "--fullscreen", "--dev", "--seed", "--headless",
                             "--autoplay", "--fail-every", "--videos", "--from-menu", "--json", "--screenshot", "--frames", "--level", "--record", "--replay", "--undo-every", "--hints", "--help"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
