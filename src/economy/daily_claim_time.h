#pragma once
// The saved moment of the last daily-bonus claim. It is written in one locale-free form that
// keeps the UTC offset; saves from older versions hold the local time in the device's general
// date-and-time form ("12/23/2026 9:55:30 PM"), which is still read.
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/wall_clock.h"

namespace DailyClaimTime {

// Nothing for a time that Read could not give back (after the year 9999): such a time is
// never saved.
std::optional<std::string> Write(engine::WallTime time);
// The written form first, then the old local form, which is taken at `now`'s UTC offset.
std::optional<engine::WallTime> Read(std::string_view text, engine::WallTime now);

}  // namespace DailyClaimTime
