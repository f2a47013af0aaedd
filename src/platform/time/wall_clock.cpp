/*
 * Supplies wall time from a replaceable source and converts it to and from ISO 8601 text. A
 * WallTime carries UTC plus an offset: formatting adds the offset to get local time, and parsing
 * subtracts it again.
 */
#include "platform/time/wall_clock.h"

#include <cstdio>
#include <ctime>

#include "platform/core/engine.h"

namespace engine {
namespace {
using namespace std::chrono;

// The limit is inclusive: +18:00 is 1080 minutes and passes, +18:01 is 1081 and is refused.
constexpr int kMaxOffsetMinutes = 18 * 60;

// Accepts exactly width decimal digits, so signs and spaces are refused, and gives nothing when
// the text is too short.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
    if (at + width > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<seconds> ParseOffset(std::string_view text) {
    if (text == "Z") return seconds{0};
    // +HH:MM
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
    auto h = Digits(text, 1, 2), m = Digits(text, 4, 2);
    if (!h || !m || *m > 59 || *h * 60 + *m > kMaxOffsetMinutes) return std::nullopt;
    seconds offset = hours{*h} + minutes{*m};
    // The sign applies to hours and minutes together: "-05:30" becomes -19800 seconds.
    return text[0] == '-' ? -offset : offset;
}

}  // namespace

WallTime SystemWallTime() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return {sys_seconds{seconds{now}}, seconds{parts.tm_gmtoff}};
}

WallClock::WallClock(Engine& engine) : EngineSystem(engine), source_(SystemWallTime) {}

// An empty source falls back to the machine's clock, because Now() calls source_ without checking
// it.
void WallClock::SetSource(WallClockSource source) { source_ = source ? std::move(source) : SystemWallTime; }

void WallClock::StartAt(WallTime start) {
    Engine& e = engine();
    double startedAt = e.time().unscaledTime();
    // The source holds the engine by reference, so it must not be called after the engine is gone.
    // Elapsed time is cut to whole seconds: 2.9 seconds after the start still reads as start plus
    // 2.
    source_ = [&e, start, startedAt] {
        auto elapsed = seconds{static_cast<long long>(e.time().unscaledTime() - startedAt)};
        return WallTime{start.utc + elapsed, start.utcOffset};
    };
}

std::string FormatIso8601(WallTime time) {
    local_seconds local = time.Local();
    // floor, unlike a truncating cast, keeps the time of day non-negative for moments before 1970.
    local_days day = floor<days>(local);
    year_month_day date{day};
    hh_mm_ss clock{local - day};
    long long offsetMinutes = duration_cast<minutes>(time.utcOffset).count();
    char sign = offsetMinutes < 0 ? '-' : '+';
    // The sign is taken off before splitting, since -330 would divide into -5 and -30; 330 gives
    // 05 and 30.
    if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), sign, offsetMinutes / 60, offsetMinutes % 60);
    return text;
}

std::optional<WallTime> ParseIso8601(std::string_view text) {
    // 0123456789012345678
    // YYYY-MM-DDTHH:MM:SS then Z or +HH:MM
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    auto offset = ParseOffset(text.substr(19));
    if (!y || !mo || !d || !h || !mi || !s || !offset || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Digits alone let through days such as 2025-02-29; the calendar check refuses them before the
    // conversion to days.
    if (!date.ok()) return std::nullopt;
    local_seconds local = local_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
    // Local time minus offset is UTC: 21:55:30+01:00 is stored as 20:55:30 with an offset of 3600
    // seconds.
    return WallTime{sys_seconds{local.time_since_epoch() - *offset}, *offset};
}

WallClock& CurrentWallClock() { return Engine::Current().System<WallClock>(); }

}  // namespace engine
