// Any text as the saved moment of the last daily claim, with any saved day and any present
// moment and UTC offset a clock can give: the bonus pays an amount of its calendar or nothing,
// never a negative span, and a claim it pays is saved so that it reads back as now.
//
// Input: 4 bytes seconds after 2000-01-01 UTC, 2 bytes the present UTC offset in minutes
// (folded into -18 h ... +18 h), 4 bytes the saved "DayKey", then the "_dailyTimer" text.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "economy/daily_bonus.h"
#include "economy/daily_claim_time.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"
#include "platform/time/wall_clock.h"

namespace {
using namespace std::chrono;

constexpr std::size_t kHeader = 10;
constexpr int kMaxOffsetMinutes = 18 * 60;

template <typename T>
T Take(const std::uint8_t* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

void Require(bool holds) {
    if (!holds) std::abort();
}

bool IsCalendarAmount(int amount) {
    for (int paid : DailyBonus::daycoins)
        if (amount == paid) return true;
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeader) return 0;
    static engine::Engine engine;
    static engine::WallTime now;
    static const bool ready = [] {
        engine.log().SetSink([](const engine::LogLine&) {});
        engine::CurrentWallClock().SetSource([] { return now; });
        DailyBonus::daycoins = {100, 200, 300, 400, 500, 600, 700, 800};
        return true;
    }();
    (void)ready;

    const int offsetMinutes = Take<std::uint16_t>(data + 4) % (2 * kMaxOffsetMinutes + 1) - kMaxOffsetMinutes;
    now = {sys_days{2000y / January / 1} + seconds{Take<std::uint32_t>(data)}, minutes{offsetMinutes}};
    const int savedDay = Take<std::int32_t>(data + 6);
    const std::string saved(reinterpret_cast<const char*>(data + kHeader), size - kHeader);

    // What was read is written back the same way.
    if (auto read = DailyClaimTime::Read(saved, now)) {
        auto again = DailyClaimTime::Read(DailyClaimTime::Write(*read), now);
        Require(again && again->utc == read->utc);
    }

    engine::Engine::Current().System<engine::PrefsService>().Install(nullptr);
    DailyBonus::lasttime.reset();
    auto& prefs = engine::CurrentPrefs();
    prefs.SetInt("DayKey", savedDay);
    prefs.SetString(DailyBonus::keyy, saved);

    const int day = DailyBonus::GetCurrentDay();
    Require(day >= 0);
    const DailyBonus::TimeSpan since = DailyBonus::GetFromLastTimer();
    Require(since >= DailyBonus::TimeSpan{0});
    (void)DailyBonus::FormatSpan(since);
    (void)DailyBonus::DaysPassed();

    const auto wait = DailyBonus::TimeToNextClaim();
    Require(wait.has_value() == (day <= 7));
    if (wait) Require(*wait >= DailyBonus::TimeSpan{0} && *wait <= DailyBonus::kOneDay);

    const int offered = DailyBonus::CheckDailyCoins();
    const int paid = DailyBonus::AddDailyCoins();
    Require(paid == offered);
    Require(paid == 0 || IsCalendarAmount(paid));
    Require((paid != 0) == (wait && *wait == DailyBonus::TimeSpan{0}));
    if (paid != 0) {
        Require(prefs.GetInt("DayKey") == day + 1);
        auto claimed = DailyClaimTime::Read(prefs.GetString(DailyBonus::keyy), now);
        Require(claimed && claimed->utc == now.utc);
        // The same moment again pays nothing more.
        Require(DailyBonus::CheckDailyCoins() == 0 && DailyBonus::AddDailyCoins() == 0);
    }
    return 0;
}
