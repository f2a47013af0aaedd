/*
 * Checks the options behind the daily bonus and then the bonus itself, claimed by the bot at level
 * starts across two days. Time comes from the engine's WallClock, which the test sets, so a day
 * passes without waiting. The claims carry over between runs because all of them use one engine
 * and its prefs.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay_bot.h"
#include "app/command_line.h"
#include "content/scenes/game_scene.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "platform/store/prefs_service.h"
#include "support/shipped_levels.h"

namespace {
using namespace std::chrono;

TEST(DailyBonusRunTest, TheClockOptionTakesAnIso8601MomentAndDailyNeedsTheBot) {
    auto parsed = app::ParseCommandLine({"--autoplay", "2", "--daily", "--clock", "2026-06-01T09:00:00+02:00"});
    ASSERT_TRUE(std::holds_alternative<app::AppOptions>(parsed));
    const auto& o = std::get<app::AppOptions>(parsed);
    EXPECT_TRUE(o.daily);
    ASSERT_TRUE(o.clock);
    // 09:00 at an offset of +02:00 is 07:00 UTC; the offset is kept beside the moment.
    EXPECT_EQ(o.clock->utc, sys_days{2026y / June / 1} + 7h);
    EXPECT_EQ(o.clock->utcOffset, 2h);
    EXPECT_TRUE(std::get<app::AppOptions>(app::ParseCommandLine({"--autoplay", "1", "--chests"})).chests);
    // The first two lack --autoplay. The third has a space for the T and no offset, and the last
    // is no date at all.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--daily"}, {"--chests"},
                                         {"--autoplay", "1", "--clock", "2026-06-01 09:00:00"},
                                         {"--autoplay", "1", "--clock", "tomorrow"}})
        EXPECT_TRUE(std::holds_alternative<app::CommandLineError>(app::ParseCommandLine(bad))) << bad.back();
    std::string usage = app::UsageText();
    EXPECT_NE(usage.find("--clock"), std::string::npos);
    EXPECT_NE(usage.find("--daily"), std::string::npos);
    EXPECT_NE(usage.find("--chests"), std::string::npos);
}

// One store across three level starts, on a clock that the test sets before each.
TEST(DailyBonusRunTest, TheBotClaimsTheBonusAtALevelStartOncePerDay) {
    engine::Engine e(7);
    e.scenes().Add("GameScene 1", [](engine::Engine& en) {
        content::BuildGameScene(en, {.levelsDirectory = testing_support::ShippedLevels(), .testingLevel = 1});
    });
    engine::HeadlessDevice device(e);
    auto& prefs = engine::CurrentPrefs();
    // Sets the clock before loading the scene, so the level starts at the given moment. The bot
    // and its stream are new each time, so the returned text holds the lines of that run alone.
    auto play = [&](sys_seconds at) {
        e.System<engine::WallClock>().StartAt({at, 0s});
        e.scenes().LoadNow(0);
        std::ostringstream out;
        app::AutoplayBot bot(device, out);
        bot.ClaimDailyBonus(true);
        bot.Play(1);
        return out.str();
    };
    sys_seconds start = sys_days{2026y / June / 1} + 9h;
    std::string first = play(start);
    EXPECT_NE(first.find("daily bonus: claimed 500 coins"), std::string::npos) << first;
    EXPECT_EQ(prefs.GetInt("DayKey"), 1);
    // 21:00 on the same day, so no second claim. The expected text stops after the first digit of
    // the time left, so the rest of it may vary.
    std::string later = play(start + 12h);
    EXPECT_NE(later.find("daily bonus: NEXT BONUS IN 1"), std::string::npos) << later;
    // Ten seconds past a full 24 hours after the first start, which makes a second claim due and
    // moves DayKey from 1 to 2.
    std::string nextDay = play(start + 24h + 10s);
    EXPECT_NE(nextDay.find("daily bonus: claimed 500 coins"), std::string::npos) << nextDay;
    EXPECT_EQ(prefs.GetInt("DayKey"), 2);
    EXPECT_NE(nextDay.find("drive finished"), std::string::npos) << nextDay;
}

}  // namespace
