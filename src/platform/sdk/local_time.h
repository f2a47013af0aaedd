#pragma once
// A local date and time as text, for reminders asked for at a time on the device's clock.
#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

using LocalTime = std::chrono::local_seconds;

// Only "YYYY-MM-DD HH:MM:SS", years 0000 to 9999, with a real date and a time of day within
// 00:00:00 to 23:59:59.
std::optional<LocalTime> ParseLocalTime(std::string_view text);

}  // namespace engine
