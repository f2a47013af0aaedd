#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

using app::AppOptions;
using app::CommandLineError;
using app::ParseCommandLine;

TEST(CommandLineTest, ReadsEveryFlag) {
    auto parsed = ParseCommandLine({"--headless", "--autoplay", "3", "--data-dir", "/tmp/x", "--seed", "42", "--json",
                                    "--size", "720x1280", "--fullscreen", "--dev", "--screenshot", "a.png", "--frames",
                                    "9", "--level", "12", "--levels", "lv", "--fail-every", "4", "--videos", "close"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    const auto& o = std::get<AppOptions>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.autoplayLevels, 3);
    EXPECT_EQ(o.dataDirectory, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.json);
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
}

TEST(CommandLineTest, DevelopmentKeysAreOffUnlessAskedFor) {
    auto parsed = ParseCommandLine({});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    EXPECT_FALSE(std::get<AppOptions>(parsed).developmentKeys);
}

TEST(CommandLineTest, RefusesBadInputWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--autoplay"}, {"--autoplay", "0"}, {"--autoplay", "x"}, {"--seed", "-1"},
        {"--size", "100"}, {"--size", "0x10"}, {"--frames", "0"}, {"--json"}, {"--level", "-3"}, {"--data-dir", ""},
        {"--autoplay", "2", "--videos", "sometimes"}, {"--autoplay", "2", "--fail-every", "0"}, {"--fail-every", "2"},
        {"--videos", "none"},
    };
    for (const auto& args : bad) {
        auto parsed = ParseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args.front();
        EXPECT_FALSE(std::get<CommandLineError>(parsed).message.empty());
    }
}

TEST(CommandLineTest, HelpListsEveryFlag) {
    std::string usage = app::UsageText();
    for (const char* flag : {"--data-dir", "--levels", "--size", "--fullscreen", "--dev", "--seed", "--headless",
                             "--autoplay", "--fail-every", "--videos", "--json", "--screenshot", "--frames", "--level", "--help"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
