#include "platform/sdk/local_time.h"

namespace engine {
namespace {
using namespace std::chrono;

// The digits at [at, at + width) as a number; nothing if any of them is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
    // The caller guarantees that the range lies within the text; ParseLocalTime does so by
    // checking the length first.
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
}  // namespace

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
    // 0123456789012345678
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Catches what the digit checks let through, such as month 13, day 00 or 2023-02-29.
    if (!date.ok()) return std::nullopt;
    return local_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
}

}  // namespace engine
