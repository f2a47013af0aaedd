#pragma once
// The daily coin bonus: eight daily amounts, one claim per 24 hours counted from the previous
// claim. The operations return amounts and change only the bonus's own saved keys; the screen
// that offers the bonus pays the amount into the wallet.
#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/time/wall_clock.h"

class DailyBonus final : public engine::CopyableBehaviour<DailyBonus> {
public:
    using TimeSpan = std::chrono::seconds;
    static constexpr TimeSpan kOneDay = std::chrono::hours{24};

    static inline std::optional<engine::WallTime> lasttime;
    static inline std::string keyy = "_dailyTimer";
    static inline std::array<int, 8> daycoins{500, 500, 500, 500, 500, 500, 500, 500};
    static inline engine::Ref<DailyBonus> Instance;

    // Repairs the saved claim time once, where a scene starts.
    void Awake() override;

    // False, saving nothing, when the present time could not be read back once saved.
    static bool StartTimer();
    // A saved claim time ahead of the clock (the clock was set back) is moved to now, so the
    // next claim waits one day at most.
    static void RepairClaimTime();
    // Since the last claim; empty when none is saved, a whole day when the saved time is
    // unreadable, empty when it lies ahead of the clock. Reads only.
    static TimeSpan GetFromLastTimer();
    static int DaysPassed();
    static int CheckDailyCoins();
    // The day counter and the claim time are saved together; a claim whose time could not be
    // saved readably pays nothing and changes nothing.
    static int AddDailyCoins();
    static int GetCurrentDay();
    // How long until a claim pays: zero when one pays now, nothing when the calendar is used up.
    static std::optional<TimeSpan> TimeToNextClaim();

    // "[d.]hh:mm:ss" of a span that is not negative.
    static std::string FormatSpan(TimeSpan span);
};
