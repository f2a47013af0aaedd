/*
 * Shows the daily-bonus state and pays out claims. Open activates the object, OnEnable and the
 * once-a-second Update call Refresh, and Claim pays first and then refreshes. Refresh works
 * everything out anew from DailyBonus, so the popup itself remembers only the earlier pause state
 * and the time of its next refresh.
 */
#include "ui/daily_bonus_popup.h"

#include <cstdio>

#include "economy/coin_fly_in.h"
#include "economy/daily_bonus.h"
#include "economy/saved_together.h"
#include "economy/store_manager.h"
#include "flow/game_manager.h"
#include "platform/core/engine.h"

namespace BaseGame {
namespace {

// Hours, minutes and seconds; the wait is one day at most, so no days.
std::string Countdown(DailyBonus::TimeSpan wait) {
    // For example, 3725 seconds give 01:02:05, and a full day gives 24:00:00.
    long long total = wait.count();
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

}  // namespace

void DailyBonusPopup::Open() {
    // A second Open would record the popup's own pause as the earlier state, and Close would then
    // leave the game paused.
    if (object().activeSelf()) return;
    pausedBefore_ = GameManager::isPause;
    GameManager::isPause = true;
    object().SetActive(true);
}

void DailyBonusPopup::Close() {
    if (!object().activeSelf()) return;
    object().SetActive(false);
    // Restores instead of clearing, so a pause that was there before the popup stays.
    GameManager::isPause = pausedBefore_;
}

void DailyBonusPopup::Claim() {
    int amount = 0;
    {
        // The day counter, the claim time and the coins: all of the claim is saved, or none.
        SavedTogether once;
        amount = DailyBonus::AddDailyCoins();
        if (amount > 0) StoreManager::AddCoins(amount, false);
    }
    // Runs after the claim's save block has ended; an unset reference costs only the animation,
    // not the coins.
    if (amount > 0 && coinRef && genPoint && destinPoint)
        PlayCoinFlyIn(CoinFlyInRow::NotificationCoins(*coinRef, *genPoint, *destinPoint));
    Refresh();
}

void DailyBonusPopup::OnEnable() { Refresh(); }

// The wait counts down by the second.
void DailyBonusPopup::Update() {
    if (engine().time().unscaledTime() >= nextRefresh_) Refresh();
}

void DailyBonusPopup::Refresh() {
    nextRefresh_ = engine().time().unscaledTime() + 1;
    int today = DailyBonus::GetCurrentDay();
    auto wait = DailyBonus::TimeToNextClaim();
    // Stays 0 unless the wait is exactly zero. The day colour, the status text and the button all
    // follow this one value, so they agree.
    int amount = wait && *wait == DailyBonus::TimeSpan{0} ? DailyBonus::CheckDailyCoins() : 0;
    for (std::size_t day = 0; day < dayCells.size(); ++day) {
        auto d = static_cast<int>(day);
        // Today's colour only while today's amount can be claimed.
        bool due = d == today && amount > 0;
        // With `today` at 2 and an amount due, cells 0 and 1 are claimed, 2 is today's and the
        // rest are later; during the wait cell 2 takes the later colour too.
        if (dayCells[day]) dayCells[day]->color = d < today ? kClaimedColor : due ? kTodayColor : kLaterColor;
        if (day < dayAmounts.size() && dayAmounts[day] && day < DailyBonus::daycoins.size())
            dayAmounts[day]->text = std::to_string(DailyBonus::daycoins[day]);
    }
    if (statusTxt) {
        // Tested first because the countdown below reads `*wait`, which must hold a value.
        if (!wait)
            statusTxt->text = "ALL DAYS CLAIMED";
        else if (amount > 0)
            statusTxt->text = "TODAY: " + std::to_string(amount);
        else
            statusTxt->text = "NEXT BONUS IN " + Countdown(*wait);
    }
    if (claimBtn) claimBtn->interactable = amount > 0;
}

void DailyBonusPopup::RemapRefs(const engine::RefRemap& map) {
    for (auto& cell : dayCells) map(cell);
    for (auto& amount : dayAmounts) map(amount);
    map(statusTxt);
    map(claimBtn);
    map(coinRef);
    map(genPoint);
    map(destinPoint);
}

}  // namespace BaseGame
