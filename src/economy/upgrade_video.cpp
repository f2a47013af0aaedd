// The garage's rewarded-video unlock and its way to the store page, both through services of
// the game scene.
#include "economy/upgrade_handler.h"
#include "platform/core/engine.h"
#include "services/ad_manager.h"
#include "ui/ui_handler.h"

namespace BaseGame {
namespace {
constexpr int kStorePage = 6;
constexpr int kStoreReturnPage = 5;
constexpr int kCoinPressesToDisable = 3;
}  // namespace

// The callbacks look up `Instance` on each call instead of capturing this garage, so they hold no
// pointer to an object that may be destroyed. With no garage the flag is null and the payment does
// nothing. Each offer has its own flag, which keeps a coin video from unlocking a vehicle.
void UpgradeHandler::RegisterVideoOffers() {
    AdManager::RegisterOffer(AdManager::Offer::Vehicle, {.pendingFlag = []() -> bool* {
                                                             UpgradeHandler* garage = Instance.get();
                                                             return garage ? &garage->UGPage : nullptr;
                                                         },
                                                         .pay = [] {
                                                             if (UpgradeHandler* garage = Instance.get()) garage->unlockcars();
                                                         }});
    AdManager::RegisterOffer(AdManager::Offer::GarageCoins, {.pendingFlag = []() -> bool* {
                                                                  UpgradeHandler* garage = Instance.get();
                                                                  return garage ? &garage->coinVideoPending : nullptr;
                                                              },
                                                              .pay = [] {
                                                                  if (UpgradeHandler* garage = Instance.get()) garage->PayCoinReward();
                                                              }});
}

void UpgradeHandler::WatchToAddCoins(engine::Button& btn) {
    AdManager* ads = AdManager::Instance();
    // A press without a video returns here, so it does not count toward the limit. When a video is
    // shown, the coins come later, through PayCoinReward.
    if (!ads || !ads->OfferVideo(AdManager::Offer::GarageCoins)) {
        engine().log().Info("WatchToAddCoins without a video ", reward);
        return;
    }
    ++coinPresses_;
    // The count belongs to this garage object and is not saved, so a new garage starts again at
    // zero.
    if (coinPresses_ >= kCoinPressesToDisable) btn.interactable = false;
}

// The argument is ignored; the video is for the selected vehicle. The call only asks for it, and
// the unlock itself arrives through the registered payment, unlockcars.
void UpgradeHandler::WatchToUnlock(int) {
    engine().log().Info("WatchToUnlock Fish ", selectedUpgrade);
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        engine().log().Info("WatchToUnlock without the ad service ", selectedUpgrade);
        return;
    }
    // The flag is set only for a video that went on screen, and a video closed early clears it.
    ads->OfferVideo(AdManager::Offer::Vehicle);
}

void UpgradeHandler::ShowStore() {
    auto* pages = engine().FindObjectOfType<UiHandler>();
    if (!pages) {
        engine().log().Info("ShowStore without the game-scene page controller ", selectedUpgrade);
        return;
    }
    // Set before the page is shown, so the way back is already known when the store opens.
    pages->pageBeforeStore = kStoreReturnPage;
    pages->ShowPage(kStorePage);
}

}  // namespace BaseGame
