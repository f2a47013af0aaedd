/*
 * Checks the daily bonus against a clock that moves only when a test moves it. A claim pays the
 * calendar amount for the saved "DayKey", raises that day by one and saves the moment in
 * "_dailyTimer"; the next claim measures its wait from that text. CheckDailyCoins gives the amount
 * without writing, so the tests call it before AddDailyCoins, which moves the timer. Damaged,
 * old-form and future times go in through the store or the clock.
 */
#include <gtest/gtest.h>

#include "economy/daily_bonus.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"
#include "platform/time/wall_clock.h"

namespace {
using namespace std::chrono;

// A store of its own, a wall clock the test moves by hand (two hours east of UTC) and a
// calendar of distinct amounts, so a wrong day shows.
class DailyBonusTest : public ::testing::Test {
protected:
    // The clock source reads the member now on each call, so changing now is enough to move the
    // time for the bonus.
    DailyBonusTest() {
        engine::CurrentWallClock().SetSource([this] { return now; });
        DailyBonus::daycoins = {100, 200, 300, 400, 500, 600, 700, 800};
    }

    // The moment counts from start, not from the present, so At(24h) twice gives the same time.
    // The UTC offset stays as it was.
    void At(seconds sinceStart) { now.utc = start + sinceStart; }
    engine::Prefs& prefs() { return engine::CurrentPrefs(); }
    // The default of -1 tells a day that was never saved from a saved day zero.
    int Day() { return prefs().GetInt("DayKey", -1); }
    std::string Timer() { return prefs().GetString("_dailyTimer"); }

    // 21:55:30 UTC is 23:55:30 at +02:00, the local time the saved texts show. The member now is
    // initialised from start, so start must come first.
    const sys_seconds start = sys_days{2026y / December / 23} + 21h + 55min + 30s;
    engine::Engine engine;
    engine::WallTime now{start, 2h};
};

TEST_F(DailyBonusTest, TheFirstClaimPaysDayZeroAndSavesTheMomentWithItsOffset) {
    EXPECT_EQ(DailyBonus::CheckDailyCoins(), 100);
    EXPECT_FALSE(prefs().HasKey("_dailyTimer"));
    EXPECT_EQ(DailyBonus::AddDailyCoins(), 100);
    EXPECT_EQ(Day(), 1);
    EXPECT_EQ(Timer(), "2026-12-23T23:55:30+02:00");
}

// The claim at 24 h restarts the wait, so 47 h is only 23 h later and pays nothing, while 48 h
// pays. The last claim comes three days late and still pays the next amount, 400: missed days are
// not skipped.
TEST_F(DailyBonusTest, ALaterClaimPaysOnlyOnceADayHasPassedSinceThePreviousOne) {
    DailyBonus::AddDailyCoins();
    struct Case {
        seconds at;
        int pays;
        int dayAfter;
    };
    // Each moment counts from the first claim; the claim at +24 h moves the timer on.
    for (Case c : {Case{0s, 0, 1}, Case{1s, 0, 1}, Case{23h + 59min + 59s, 0, 1},
                   Case{24h, 200, 2}, Case{47h, 0, 2}, Case{48h, 300, 3}, Case{48h + 3 * 24h, 400, 4}}) {
        At(c.at);
        int checked = DailyBonus::CheckDailyCoins();
        EXPECT_EQ(DailyBonus::AddDailyCoins(), c.pays) << c.at.count();
        EXPECT_EQ(checked, c.pays) << c.at.count();
        EXPECT_EQ(Day(), c.dayAfter) << c.at.count();
    }
}

TEST_F(DailyBonusTest, ASecondClaimWithinOneSecondIsNotAFirstClaim) {
    now.utc = start;
    DailyBonus::AddDailyCoins();
    std::string claimed = Timer();
    // Half a second on, the saved moment (whole seconds) reads the same: an empty span.
    EXPECT_EQ(DailyBonus::GetFromLastTimer(), 0s);
    // An empty span is shorter than a day, so nothing is paid and neither the day nor the saved
    // time moves.
    EXPECT_EQ(DailyBonus::AddDailyCoins(), 0);
    EXPECT_EQ(Day(), 1);
    EXPECT_EQ(Timer(), claimed);
}

TEST_F(DailyBonusTest, TheEighthClaimUsesTheCalendarUp) {
    for (int day = 0; day < 8; ++day) {
        At(24h * day);
        EXPECT_EQ(DailyBonus::AddDailyCoins(), DailyBonus::daycoins[static_cast<std::size_t>(day)]) << day;
    }
    EXPECT_EQ(Day(), 8);
    // Thirteen days after the last claim the wait is long over, but day 8 lies past the eight
    // amounts. TimeToNextClaim then gives no value, which differs from the zero that means a claim
    // is due.
    At(24h * 20);
    EXPECT_EQ(DailyBonus::CheckDailyCoins(), 0);
    EXPECT_EQ(DailyBonus::AddDailyCoins(), 0);
    EXPECT_EQ(DailyBonus::TimeToNextClaim(), std::nullopt);
    EXPECT_EQ(Day(), 8);
}

// The checks only read; the repair of a claim time ahead of the clock comes once, at start.
TEST_F(DailyBonusTest, AClockSetBackLocksTheBonusForOneDayAtMostFromTheNextStart) {
    DailyBonus::AddDailyCoins();
    const std::string claimed = Timer();
    At(-72h);
    EXPECT_EQ(DailyBonus::CheckDailyCoins(), 0);
    EXPECT_EQ(DailyBonus::AddDailyCoins(), 0);
    // Counted plainly, the wait would be 24 h + 72 h = 96 h; it is held to one day, and the span
    // since the claim to zero.
    EXPECT_EQ(DailyBonus::TimeToNextClaim(), 24h);
    EXPECT_EQ(DailyBonus::GetFromLastTimer(), 0s);
    EXPECT_EQ(Timer(), claimed) << "a check writes nothing";
    // The repair moves the claim time to the present, so the day of waiting starts at -72 h and
    // ends at -48 h.
    DailyBonus::RepairClaimTime();
    EXPECT_EQ(Timer(), "2026-12-20T23:55:30+02:00");
    At(-72h + 23h);
    EXPECT_EQ(DailyBonus::AddDailyCoins(), 0);
    At(-72h + 24h);
    EXPECT_EQ(DailyBonus::AddDailyCoins(), 200);
    EXPECT_EQ(Day(), 2);
}

TEST_F(DailyBonusTest, AnUnreadableClaimTimeCountsAsADayAgoAndTheClaimRewritesIt) {
    for (const char* damaged : {"", "yesterday", "2026-13-01T00:00:00+00:00", "12/23/2026 25:00:00", "\xff\xfe"}) {
        prefs().SetString("_dailyTimer", damaged);
        // Both keys are set afresh in each round because the claim changes them. Day 3 pays the
        // fourth amount, 400.
        prefs().SetInt("DayKey", 3);
        EXPECT_EQ(DailyBonus::GetFromLastTimer(), 24h) << damaged;
        EXPECT_EQ(DailyBonus::AddDailyCoins(), 400) << damaged;
        EXPECT_EQ(Timer(), "2026-12-23T23:55:30+02:00") << damaged;
        EXPECT_EQ(DailyBonus::AddDailyCoins(), 0) << damaged;
    }
}

TEST_F(DailyBonusTest, AnOldFormClaimTimeIsReadAsLocalTimeAtTheClocksOffset) {
    // 23:55:30 local at +02:00 is the fixture's start.
    for (const char* old : {"12/23/2026 11:55:30 PM", "12/23/2026 23:55:30"}) {
        prefs().SetString("_dailyTimer", old);
        prefs().SetInt("DayKey", 1);
        // One second short of a day and then the full day show that the old text was read at
        // +02:00; another offset would shift the due moment by hours.
        At(24h - 1s);
        EXPECT_EQ(DailyBonus::GetFromLastTimer(), 24h - 1s) << old;
        EXPECT_EQ(DailyBonus::AddDailyCoins(), 0) << old;
        At(24h);
        EXPECT_EQ(DailyBonus::AddDailyCoins(), 200) << old;
        EXPECT_EQ(Timer(), "2026-12-24T23:55:30+02:00") << old;
    }
    // Midnight and noon in the twelve-hour form.
    prefs().SetString("_dailyTimer", "12/24/2026 12:00:00 AM");
    // 12 AM is hour 0, so local midnight is 22:00 UTC on the day before; 12 PM stays hour 12,
    // which is 10:00 UTC.
    now.utc = sys_days{2026y / December / 24} - 2h;
    EXPECT_EQ(DailyBonus::GetFromLastTimer(), 0s);
    prefs().SetString("_dailyTimer", "12/24/2026 12:00:00 PM");
    now.utc = sys_days{2026y / December / 24} + 10h;
    EXPECT_EQ(DailyBonus::GetFromLastTimer(), 0s);
}

// A claim after the year 9999 could not be read back: it is refused and writes nothing.
TEST_F(DailyBonusTest, AClaimWhoseTimeCouldNotBeReadBackPaysNothingAndWritesNothing) {
    engine.log().StartCapture();
    for (bool firstClaim : {true, false}) {
        SCOPED_TRACE(firstClaim);
        engine.System<engine::PrefsService>().Install(nullptr);
        // With a zero offset the local and the UTC year turn together. One second later it is the
        // year 10000; the second round claims in this last second and tries again a day later,
        // when only the year stands in the way.
        now = {sys_days{9999y / December / 31} + 23h + 59min + 59s, 0s};
        if (!firstClaim) {
            ASSERT_EQ(DailyBonus::AddDailyCoins(), 100);
        }
        const std::string before = Timer();
        now.utc += firstClaim ? 1s : 24h;
        EXPECT_EQ(DailyBonus::CheckDailyCoins(), 0);
        EXPECT_EQ(DailyBonus::AddDailyCoins(), 0);
        EXPECT_EQ(Timer(), before);
        EXPECT_EQ(Day(), firstClaim ? -1 : 1);
        EXPECT_TRUE(engine.log().Contains("cannot be claimed"));
    }
}

TEST_F(DailyBonusTest, ANegativeDayReadsAsDayZero) {
    DailyBonus::AddDailyCoins();
    // A day of -5 is no index into the calendar, so it counts as zero: the first amount is paid
    // again and day 1 is saved.
    prefs().SetInt("DayKey", -5);
    EXPECT_EQ(DailyBonus::GetCurrentDay(), 0);
    At(24h);
    EXPECT_EQ(DailyBonus::AddDailyCoins(), 100);
    EXPECT_EQ(Day(), 1);
}

TEST_F(DailyBonusTest, TheWaitForTheNextClaimCountsDown) {
    EXPECT_EQ(DailyBonus::TimeToNextClaim(), 0s);
    DailyBonus::AddDailyCoins();
    At(10h);
    EXPECT_EQ(DailyBonus::TimeToNextClaim(), 14h);
    EXPECT_EQ(DailyBonus::FormatSpan(14h + 5min + 7s), "14:05:07");
    // The day count and its dot appear only for spans of a day or more; 14 h above has neither.
    EXPECT_EQ(DailyBonus::FormatSpan(24h * 3 + 1s), "3.00:00:01");
    // Six hours past the due moment the wait is zero, not negative.
    At(30h);
    EXPECT_EQ(DailyBonus::TimeToNextClaim(), 0s);
}

// The first call saves the present as the start of the count without paying. At 3 days and 5 hours
// it gives the whole days, 3, and leaves the saved time alone.
TEST_F(DailyBonusTest, DaysPassedStartsTheTimerOnlyWhenNoneIsSaved) {
    EXPECT_EQ(DailyBonus::DaysPassed(), 0);
    EXPECT_EQ(Timer(), "2026-12-23T23:55:30+02:00");
    At(24h * 3 + 5h);
    EXPECT_EQ(DailyBonus::DaysPassed(), 3);
    EXPECT_EQ(Timer(), "2026-12-23T23:55:30+02:00");
}

}  // namespace
