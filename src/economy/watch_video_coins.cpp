#include "economy/watch_video_coins.h"

#include <algorithm>
#include <utility>

#include "economy/coin_fly_in.h"
#include "economy/store_manager.h"
#include "platform/core/engine.h"

namespace {
constexpr float kPayDelay = 2;
constexpr int kGrantCoins = 1000;
}  // namespace

void WatchVideoCoins::Start() {
    Instance = engine::Ref<WatchVideoCoins>(this);
    watchcoins = false;
}

void WatchVideoCoins::CollectCoinAnimation() {
    if (coinRef && genPoint && destinPoint) PlayCoinFlyIn(CoinFlyInRow::VideoCoins(*coinRef, *genPoint, *destinPoint));
    StartRoutine(PayAfterFlyIn(CoinsToAdd));
}

void WatchVideoCoins::NotifCoinAnimation() {
    if (coinRef && genPoint && destinPoint)
        PlayCoinFlyIn(CoinFlyInRow::NotificationCoins(*coinRef, *genPoint, *destinPoint));
    StartRoutine(PayAfterFlyIn(kGrantCoins));
}

engine::Routine WatchVideoCoins::PayAfterFlyIn(int coins) {
    unpaid_.push_back(coins);
    co_await engine::Wait(kPayDelay);
    unpaid_.erase(std::find(unpaid_.begin(), unpaid_.end(), coins));
    StoreManager::AddCoins(coins, false);
}

void WatchVideoCoins::OnDestroy() {
    // The routines end with the object; what they still owed is paid at once.
    for (int coins : std::exchange(unpaid_, {})) StoreManager::AddCoins(coins, false);
}
