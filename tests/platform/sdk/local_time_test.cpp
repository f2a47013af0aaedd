/*
 * Checks that ParseLocalTime takes a single fixed form, "YYYY-MM-DD HH:MM:SS", and gives no value
 * for anything else.
 */
#include "platform/sdk/local_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(LocalTimeTest, TheOneFormParses) {
    struct Case {
        const char* text;
        LocalTime time;
    };
    // The results carry no UTC offset. 2024 is a leap year, so its 29 February parses.
    for (const Case& c : {Case{"2026-12-24 09:00:00", local_days{2026y / December / 24} + 9h},
                          Case{"2024-02-29 23:59:59", local_days{2024y / February / 29} + 23h + 59min + 59s},
                          Case{"1970-01-01 00:00:00", local_days{1970y / January / 1}},
                          Case{"9999-12-31 12:30:05", local_days{9999y / December / 31} + 12h + 30min + 5s}})
        EXPECT_EQ(ParseLocalTime(c.text), c.time) << c.text;
}

TEST(LocalTimeTest, OnlyRealDatesAndTimesInTheOneFormParse) {
    // Covers days missing from the calendar (2026 has no 29 February), hours, minutes and seconds
    // one past their range, and wrong shapes. "+026" has the right length, but a sign is no digit.
    for (const char* text : {"2026-02-29 10:00:00", "2026-13-01 10:00:00", "2026-00-10 10:00:00",
                             "2026-04-31 10:00:00", "2026-01-01 24:00:00", "2026-01-01 10:60:00",
                             "2026-01-01 10:00:60", "2026-01-01T10:00:00", "2026-1-01 10:00:00",
                             "2026-01-01 10:00:00Z", "2026-01-01 10:00", "+026-01-01 10:00:00", "", "tomorrow"})
        EXPECT_FALSE(ParseLocalTime(text)) << text;
}

}  // namespace
}  // namespace engine
