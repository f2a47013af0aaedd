/*
 * Tests the one text form of local times, year to second with fixed widths, in both directions,
 * and that the system clock's time fits it.
 */
#include "platform/sdk/local_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(LocalTimeTest, FormatAndParseAgree) {
    const LocalTime times[] = {
        local_days{2026y / December / 24} + 9h,
        local_days{2024y / February / 29} + 23h + 59min + 59s,
        local_days{1970y / January / 1},
        local_days{9999y / December / 31} + 12h + 30min + 5s,
    };
    for (LocalTime t : times) {
        std::string text = FormatLocalTime(t);
        EXPECT_EQ(ParseLocalTime(text), t) << text;
    }
    // Two functions with the same mistake could still agree, so the text itself is checked, with
    // its leading zeros.
    EXPECT_EQ(FormatLocalTime(local_days{2026y / March / 5} + 7h + 4min + 3s), "2026-03-05 07:04:03");
}

TEST(LocalTimeTest, OnlyRealDatesAndTimesInTheOneFormParse) {
    // Some rows have the right form but name no real time, such as 29 February 2026 or hour 24.
    // Others nearly fit the form, such as +026, which a lenient number reader would take as a
    // year.
    for (const char* text : {"2026-02-29 10:00:00", "2026-13-01 10:00:00", "2026-00-10 10:00:00",
                             "2026-04-31 10:00:00", "2026-01-01 24:00:00", "2026-01-01 10:60:00",
                             "2026-01-01 10:00:60", "2026-01-01T10:00:00", "2026-1-01 10:00:00",
                             "2026-01-01 10:00:00Z", "2026-01-01 10:00", "+026-01-01 10:00:00", "", "tomorrow"})
        EXPECT_FALSE(ParseLocalTime(text)) << text;
}

TEST(LocalTimeTest, SystemClockGivesATimeTheFormatCanHold) {
    LocalTime now = SystemLocalTime();
    EXPECT_TRUE(ParseLocalTime(FormatLocalTime(now)));
    EXPECT_GT(now, local_days{2000y / January / 1});
}

}  // namespace
}  // namespace engine
