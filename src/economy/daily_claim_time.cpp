/*
 * Turns a claim time into text and back. Write parses its own output before handing it out, and
 * Read tries that form first, then walks the old local form with Number and Expect, which share
 * one position in the text.
 */
#include "economy/daily_claim_time.h"

#include <cstdio>

namespace DailyClaimTime {
namespace {
using namespace std::chrono;

// Reads the digits at `at` (one to `maxWidth` of them) and moves `at` past them.
std::optional<int> Number(std::string_view text, std::size_t& at, std::size_t maxWidth) {
    std::size_t start = at;
    int value = 0;
    while (at < text.size() && at - start < maxWidth && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    // No digit at all is a failure. The callers ask for four digits at most, so `value` cannot
    // overflow.
    if (at == start) return std::nullopt;
    return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// "M/d/yyyy h:mm:ss AM" or, without the marker, a 24-hour clock.
std::optional<local_seconds> ReadOldLocalForm(std::string_view text) {
    std::size_t at = 0;
    auto mo = Number(text, at, 2);
    if (!mo || !Expect(text, at, '/')) return std::nullopt;
    auto d = Number(text, at, 2);
    if (!d || !Expect(text, at, '/')) return std::nullopt;
    auto y = Number(text, at, 4);
    if (!y || !Expect(text, at, ' ')) return std::nullopt;
    auto h = Number(text, at, 2);
    if (!h || !Expect(text, at, ':')) return std::nullopt;
    auto mi = Number(text, at, 2);
    if (!mi || !Expect(text, at, ':')) return std::nullopt;
    auto s = Number(text, at, 2);
    if (!s || *mi > 59 || *s > 59) return std::nullopt;
    std::string_view marker = text.substr(at);
    int hour = *h;
    // Whatever follows the seconds must be exactly a marker or nothing; other trailing text
    // rejects the whole time.
    if (marker == " AM" || marker == " PM") {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 9 PM becomes 21.
        hour = hour % 12 + (marker == " PM" ? 12 : 0);
    } else if (!marker.empty() || hour > 23) {
        return std::nullopt;
    }
    year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Month and day were read without a range check; this turns away 13/1 and 2/30.
    if (!date.ok()) return std::nullopt;
    return local_days{date} + hours{hour} + minutes{*mi} + seconds{*s};
}

}  // namespace

std::optional<std::string> Write(engine::WallTime time) {
    std::string text = engine::FormatIso8601(time);
    auto back = engine::ParseIso8601(text);
    if (!back || back->utc != time.utc) return std::nullopt;
    return text;
}

std::optional<engine::WallTime> Read(std::string_view text, engine::WallTime now) {
    if (auto written = engine::ParseIso8601(text)) return written;
    auto local = ReadOldLocalForm(text);
    if (!local) return std::nullopt;
    // Local time less the offset is UTC: 21:55:30 at two hours ahead becomes 19:55:30.
    return engine::WallTime{sys_seconds{local->time_since_epoch() - now.utcOffset}, now.utcOffset};
}

}  // namespace DailyClaimTime
