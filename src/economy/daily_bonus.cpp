/*
 * Decides whether a daily bonus is due from two saved values, the time of the last claim and a day
 * counter that indexes daycoins. CheckDailyCoins tells the amount without claiming it, while
 * AddDailyCoins applies the same tests and then moves both values on. Both rely on ReadLastClaim,
 * which turns a missing, unreadable or future time into a span they can compare with kOneDay.
 */
#include "economy/daily_bonus.h"

#include <algorithm>
#include <cstdio>

#include "economy/daily_claim_time.h"
#include "economy/saved_together.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"

namespace {
using TimeSpan = DailyBonus::TimeSpan;

const std::string kDayKey = "DayKey";
constexpr int kLastDay = 7;

// `since` is zero both with no claim saved and right after a claim, so callers test `saved` to
// tell them apart.
struct LastClaim {
    bool saved = false;
    TimeSpan since{0};
};

engine::Log& GameLog() { return engine::Engine::Current().log(); }

LastClaim ReadLastClaim() {
    auto& prefs = engine::CurrentPrefs();
    if (!prefs.HasKey(DailyBonus::keyy)) {
        GameLog().Info("Not saved time..");
        return {};
    }
    engine::WallTime now = engine::CurrentWallClock().Now();
    auto claimed = DailyClaimTime::Read(prefs.GetString(DailyBonus::keyy), now);
    // Only something outside the game writes an unreadable time; the next claim replaces it.
    if (!claimed) return {true, DailyBonus::kOneDay};
    return {true, std::max(TimeSpan{0}, now.utc - claimed->utc)};
}

// A claim now could save its time: not past the year 9999.
bool ClaimTimeSavable() { return DailyClaimTime::Write(engine::CurrentWallClock().Now()).has_value(); }

long long WholeDays(TimeSpan span) { return span / DailyBonus::kOneDay; }

}  // namespace

void DailyBonus::Awake() {
    Instance = engine::Ref<DailyBonus>(this);
    RepairClaimTime();
}

bool DailyBonus::StartTimer() {
    engine::WallTime now = engine::CurrentWallClock().Now();
    auto text = DailyClaimTime::Write(now);
    // Leaves before lasttime or the saved key is touched, so a failure keeps the previous claim
    // time.
    if (!text) return false;
    lasttime = now;
    engine::CurrentPrefs().SetString(keyy, *text);
    return true;
}

void DailyBonus::RepairClaimTime() {
    auto& prefs = engine::CurrentPrefs();
    if (!prefs.HasKey(keyy)) return;
    engine::WallTime now = engine::CurrentWallClock().Now();
    auto claimed = DailyClaimTime::Read(prefs.GetString(keyy), now);
    // Left alone, a clock set back ten days would keep the span at zero for those ten days before
    // the 24 hours even began. An unreadable time stays, since it already counts as a whole day.
    if (claimed && claimed->utc > now.utc) StartTimer();
}

TimeSpan DailyBonus::GetFromLastTimer() { return ReadLastClaim().since; }

int DailyBonus::DaysPassed() {
    LastClaim last = ReadLastClaim();
    GameLog().Error("Day ", WholeDays(last.since));
    // This query also writes: with nothing saved it starts the timer and returns 0, and from then
    // on the first bonus waits a full day too.
    if (!last.saved) StartTimer();
    return static_cast<int>(WholeDays(last.since));
}

int DailyBonus::CheckDailyCoins() {
    LastClaim last = ReadLastClaim();
    GameLog().Error("Time Span from last Session ", FormatSpan(last.since));
    GameLog().Error("Time Span from last Session total", static_cast<long long>(last.since.count()));
    int day = GetCurrentDay();
    // Together with GetCurrentDay's floor of 0, this keeps the index within the eight amounts.
    if (day > kLastDay) return 0;
    if ((!last.saved || last.since >= kOneDay) && !ClaimTimeSavable()) return 0;
    if (!last.saved) return daycoins[0];
    if (last.since >= kOneDay) return daycoins[static_cast<std::size_t>(day)];
    return 0;
}

int DailyBonus::AddDailyCoins() {
    LastClaim last = ReadLastClaim();
    GameLog().Error("Time Span from last Session ", FormatSpan(last.since));
    GameLog().Error("Day ", WholeDays(last.since));
    int day = GetCurrentDay();
    if (day > kLastDay) return 0;
    // Tested before the day counter is written, because StartTimer's result is not looked at
    // below.
    if ((!last.saved || last.since >= kOneDay) && !ClaimTimeSavable()) {
        GameLog().Error("The daily bonus cannot be claimed: the clock reads after the year 9999, a time that cannot be saved");
        return 0;
    }
    auto& prefs = engine::CurrentPrefs();
    SavedTogether once;
    int amount = 0;
    if (!last.saved) {
        amount = daycoins[0];
        prefs.SetInt(kDayKey, 1);
        StartTimer();
    } else if (last.since >= kOneDay) {
        amount = daycoins[static_cast<std::size_t>(day)];
        // The first claim pays daycoins[0] and saves 1. The claim on day 7 pays daycoins[7] and
        // saves 8, which ends the calendar.
        prefs.SetInt(kDayKey, day + 1);
        StartTimer();
    }
    GameLog().Info("Day:: ", GetCurrentDay());
    return amount;
}

int DailyBonus::GetCurrentDay() { return std::max(0, engine::CurrentPrefs().GetInt(kDayKey, 0)); }

std::optional<TimeSpan> DailyBonus::TimeToNextClaim() {
    if (GetCurrentDay() > kLastDay) return std::nullopt;
    LastClaim last = ReadLastClaim();
    if (!last.saved || last.since >= kOneDay) return TimeSpan{0};
    // A claim made 20 hours ago leaves 4 hours.
    return kOneDay - last.since;
}

std::string DailyBonus::FormatSpan(TimeSpan span) {
    long long total = span.count();
    // 93784 seconds gives "1.02:03:04"; 3725 gives "01:02:05", with no day part.
    long long days = total / 86400, h = total / 3600 % 24, m = total / 60 % 60, sec = total % 60;
    char text[48];
    if (days > 0)
        std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", days, h, m, sec);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, m, sec);
    return text;
}
