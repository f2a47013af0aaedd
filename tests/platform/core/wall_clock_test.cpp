/*
 * Checks how a moment with its UTC offset is written as ISO 8601 text and read back, which
 * malformed texts are refused, and how a wall clock started at a set moment advances with engine
 * frames.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/time/wall_clock.h"

namespace {
using namespace std::chrono;

TEST(WallClockTest, ItsTextKeepsTheMomentAndTheOffset) {
    sys_seconds moment = sys_days{2026y / March / 1} + 1h + 2min + 3s;
    struct Case {
        seconds offset;
        const char* text;
    };
    // The text shows local time, which is UTC plus the offset: 01:02:03 with +05:30 reads
    // 06:32:03, and with -08:00 it falls on the evening before, 28 February.
    for (Case c : {Case{0s, "2026-03-01T01:02:03+00:00"}, Case{5h + 30min, "2026-03-01T06:32:03+05:30"},
                   Case{-(8h), "2026-02-28T17:02:03-08:00"}}) {
        engine::WallTime time{moment, c.offset};
        EXPECT_EQ(engine::FormatIso8601(time), c.text);
        auto read = engine::ParseIso8601(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->utc, moment) << c.text;
        EXPECT_EQ(read->utcOffset, c.offset) << c.text;
    }
    EXPECT_EQ(engine::ParseIso8601("2026-03-01T01:02:03Z")->utc, moment);
}

TEST(WallClockTest, TextThatIsNotTheFormReadsAsNothing) {
    for (const char* bad : {"", "2026-03-01T01:02:03", "2026-03-01 01:02:03+00:00", "2026-02-30T01:02:03Z",
                            "2026-03-01T24:00:00Z", "2026-03-01T01:60:00Z", "2026-03-01T01:02:03+19:00",
                            "2026-03-01T01:02:03+01:60", "2026-03-01T01:02:03+0100", "2026-03-01T01:02:03Zjunk",
                            "20x6-03-01T01:02:03Z"})
        EXPECT_FALSE(engine::ParseIso8601(bad)) << bad;
}

TEST(WallClockTest, AClockStartedAtAMomentMovesWithUnscaledTime) {
    engine::Engine engine;
    sys_seconds start = sys_days{2026y / January / 5} + 8h;
    engine::CurrentWallClock().StartAt({start, 1h});
    engine.time().SetTimeScale(0);
    // 13 frames of 0.25 s make 3.25 s, of which the clock shows 3 whole seconds. The time scale of
    // 0 does not hold it back.
    for (int i = 0; i < 13; ++i) engine.Frame(0.25f);
    engine::WallTime now = engine::CurrentWallClock().Now();
    EXPECT_EQ(now.utc, start + 3s);
    EXPECT_EQ(now.utcOffset, 1h);
}

}  // namespace
