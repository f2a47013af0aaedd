#pragma once
// The device's local date and time, for what happens while the game is closed (reminders).
// The game's own logic never reads it directly: the source is passed in, so tests choose it.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using LocalTime = std::chrono::local_seconds;
using LocalClock = std::function<LocalTime()>;

// The machine's wall clock in its own time zone.
LocalTime SystemLocalTime();

// "YYYY-MM-DD HH:MM:SS", years 0000 to 9999.
std::string FormatLocalTime(LocalTime time);
// Only that form, with a real date and a time of day within 00:00:00 to 23:59:59.
std::optional<LocalTime> ParseLocalTime(std::string_view text);

}  // namespace engine
