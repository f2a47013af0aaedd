/*
 * Offers a rewarded video for coins and pays for it when the ad service calls back, with a
 * separate grant that needs no video. Start must run before a video is asked for, since it
 * registers the flag and the payment with the ad service.
 */
#include "economy/watch_video_coins.h"

#include "economy/coin_fly_in.h"
#include "economy/delayed_payment.h"
#include "platform/core/engine.h"
#include "services/ad_manager.h"

namespace {
constexpr float kPayDelay = 2;
constexpr int kGrantCoins = 1000;
}  // namespace

void WatchVideoCoins::Start() {
    Instance = engine::Ref<WatchVideoCoins>(this);
    watchcoins = false;
    AdManager::RegisterOffer(AdManager::Offer::Coins, {[] { return Instance ? &Instance->watchcoins : nullptr; },
                                                       [] {
                                                           if (Instance) Instance->CollectCoinAnimation();
                                                       }});
}

void WatchVideoCoins::WatchVideoToGetCoins() {
    if (AdManager* ads = AdManager::Instance()) ads->OfferVideo(AdManager::Offer::Coins);
}

void WatchVideoCoins::CollectCoinAnimation() {
    if (coinRef && genPoint && destinPoint) PlayCoinFlyIn(CoinFlyInRow::VideoCoins(*coinRef, *genPoint, *destinPoint));
    // Outside the condition above, so the coins are paid even when the animation's scene objects
    // are not set.
    DelayedPayment::Pay(CoinsToAdd, false, kPayDelay);
}

void WatchVideoCoins::NotifCoinAnimation() {
    if (coinRef && genPoint && destinPoint)
        PlayCoinFlyIn(CoinFlyInRow::NotificationCoins(*coinRef, *genPoint, *destinPoint));
    // Pays the constant, so changing `CoinsToAdd` leaves this grant alone.
    DelayedPayment::Pay(kGrantCoins, false, kPayDelay);
}
