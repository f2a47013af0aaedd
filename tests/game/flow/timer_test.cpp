/*
 * Checks the countdown label: how it formats time, when it counts, when it stands still and how it
 * pulses near the end. The fixture's timer starts by itself on the first frame, after which the
 * headless device moves engine time on and the tests compare the text. Two statics of GameManager
 * take part: isPause holds the count, and gameActive is cleared when the count reaches zero. The
 * time spent is kept in a static of Timer and goes on across a stop and a new start.
 */
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "flow/timer.h"
#include "platform/device/headless/headless_device.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "ui/ui_handler_base.h"

namespace {

using BaseGame::GameManager;
using BaseGame::Timer;

class TimerTest : public ::testing::Test {
protected:
    // A timer label counting down `seconds`, started by the first frame.
    Timer& Make(int seconds) {
        // Stays open until the return and so spans the whole setup, including totalseconds, which
        // is set after the Timer has been added.
        engine::Lifecycle::Batch batch(engine.lifecycle());
        auto& label = engine.CreateObject("Timer");
        text = &label.AddComponent<engine::Text>();
        timer = &label.AddComponent<Timer>();
        timer->totalseconds = seconds;
        return *timer;
    }
    // Compares the scale exactly, so a finished pulse must bring it back to precisely one.
    bool Pulsing() const { return timer->object().localScale() != engine::Vec3::One(); }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
    engine::Text* text = nullptr;
    Timer* timer = nullptr;
};

TEST_F(TimerTest, CountsDownInFixedStepsAndStandsStillWhilePausedOrAtTimeScaleZero) {
    Make(60);
    device.RunFrames(2);
    EXPECT_EQ(text->text, "01:00");
    EXPECT_EQ(Timer::Instance.get(), timer);
    device.RunSeconds(10);
    EXPECT_EQ(text->text, "00:50");

    GameManager::isPause = true;
    double spent = Timer::timeSpend;
    device.RunSeconds(3);
    EXPECT_EQ(text->text, "00:50");
    EXPECT_EQ(Timer::timeSpend, spent);
    GameManager::isPause = false;
    engine.time().SetTimeScale(0);
    device.RunSeconds(3);
    EXPECT_EQ(Timer::timeSpend, spent);
    engine.time().SetTimeScale(2);
    device.RunSeconds(1);
    // At time scale 2 one second takes two off the label, from 50 to 48. The six seconds spent
    // paused or at scale 0 have left no trace.
    EXPECT_EQ(text->text, "00:48");
}

TEST_F(TimerTest, PulsesInTheLastFiveSecondsAndStopsAtZeroClearingPlay) {
    Make(8);
    GameManager::gameActive = true;
    // 8 - 2.4 leaves 5.6 seconds, shown as 00:06 and still too early to pulse. After 0.7 more, 4.9
    // are left.
    device.RunSeconds(2.4f);
    EXPECT_EQ(text->text, "00:06");
    EXPECT_FALSE(Pulsing());
    device.RunSeconds(0.7f);
    EXPECT_EQ(text->text, "00:05");
    // Back to back: a new pulse starts at the first step after one ends.
    int pulsing = 0, started = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Taken before the frame, so that a change from inactive to active counts as one start.
        bool before = timer->tw.IsActive();
        device.RunFrames(1);
        if (timer->tw.IsActive()) ++pulsing;
        if (!before && timer->tw.IsActive()) ++started;
    }
    EXPECT_GE(pulsing, 50);
    EXPECT_GE(started, 3);
    EXPECT_TRUE(GameManager::gameActive);
    device.RunSeconds(5);
    EXPECT_EQ(text->text, "00:00");
    EXPECT_FALSE(timer->timerActive);
    EXPECT_FALSE(GameManager::gameActive);
    // Lets a pulse that was under way at zero run out before the scale and the tween count are
    // checked.
    device.RunSeconds(0.5f);
    EXPECT_FALSE(Pulsing());
    EXPECT_EQ(engine::ActiveTweenCount(), 0);
    double spent = Timer::timeSpend;
    device.RunSeconds(1);
    EXPECT_EQ(Timer::timeSpend, spent);
}

TEST_F(TimerTest, TimeSpentRoundsCountedHalvesToEven) {
    Make(60);
    // 12.5 seconds round to 12, 13.5 to 14 and 14.5 to 14 again: a half goes to the even
    // neighbour.
    device.RunSeconds(12.5f);
    EXPECT_EQ(Timer::TimeSpent(), 12);
    device.RunSeconds(1);
    EXPECT_EQ(Timer::TimeSpent(), 14);
    // The time spent is not reset by a restart, and still answers once the timer stopped.
    timer->StopTimer();
    timer->StartTimer();
    device.RunSeconds(1);
    EXPECT_EQ(Timer::TimeSpent(), 14);
    // The countdown also goes on from where it stopped: 60 - 14.5 leaves 45.5, shown as 46.
    // Starting over from 60 would show about 59.
    EXPECT_EQ(text->text, "00:46");
    timer->StopTimer();
    device.RunSeconds(2);
    EXPECT_EQ(Timer::TimeSpent(), 14);
    EXPECT_EQ(text->text, "00:46");
}

TEST(TimerFormat, MinutesAndSecondsWithoutHoursOrSign) {
    struct Case {
        long long seconds;
        const char* label;
    };
    // 3700 seconds are 61 minutes and 40 seconds; the full hour is dropped, which leaves 01:40.
    // For -65 only the sign is lost.
    for (Case c : {Case{0, "00:00"}, Case{65, "01:05"}, Case{3661, "01:01"}, Case{3700, "01:40"}, Case{-65, "01:05"},
                   Case{59 * 60 + 59, "59:59"}})
        EXPECT_EQ(Timer::Format(Timer::Seconds(c.seconds)), c.label) << c.seconds;
}

// Wherever the label sits, the time stands while a page other than the in-game page is up.
TEST_F(TimerTest, StandsStillWhileAPageCoversTheBoard) {
    Make(60);
    auto& pages = engine.CreateObject("Pages").AddComponent<BaseGame::UIHandlerBase>();
    // Seven empty entries give ShowPage a slot for each page number used here, with no page
    // objects behind them.
    pages.pages.assign(7, {});
    device.RunFrames(2);
    device.RunSeconds(2);
    EXPECT_EQ(text->text, "00:58");
    for (int page : {BaseGame::GamePage::PreFail, BaseGame::GamePage::LevelFailed, BaseGame::GamePage::Store}) {
        pages.ShowPage(page);
        device.RunSeconds(3);
        EXPECT_EQ(text->text, "00:58") << page;
    }
    pages.ShowPage(BaseGame::GamePage::InGame);
    device.RunSeconds(1);
    EXPECT_EQ(text->text, "00:57");
}

}  // namespace
