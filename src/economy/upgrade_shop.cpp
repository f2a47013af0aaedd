// The garage's buying, its coin button and its smaller buttons.
#include "economy/coin_fly_in.h"
#include "economy/delayed_payment.h"
#include "economy/saved_together.h"
#include "economy/store_manager.h"
#include "economy/upgrade_handler.h"
#include "platform/core/engine.h"
#include "platform/sdk/link_opener.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/fade.h"
#include "services/sound_switch.h"
#include "ui/ui_handler_base.h"
#include "ui/page_numbers.h"

namespace BaseGame {
namespace {
constexpr int kLastReward = 3000;
constexpr int kRewardStep = 1000;
constexpr float kRewardDelay = 1.5f;
}  // namespace

std::string UpgradeHandler::DescribeSelected() const {
    return std::to_string(selectedUpgrade) + " isUnlocked " + engine::ToLogText(IsUnlocked(selectedUpgrade));
}

// Buys the selected vehicle; `type` is only logged. For vehicle 0 or one already unlocked, the
// press closes the selection instead of charging again. With the default prices vehicle 5 costs
// 6000: a balance of 7500 leaves 1500, and 5999 is refused.
void UpgradeHandler::BuyChar(int type) {
    engine().log().Info("Current char ", DescribeSelected());
    if (selectedUpgrade == 0 || IsUnlocked(selectedUpgrade)) {
        if (auto* pages = UIHandlerBase::Instance.get()) pages->CloseFishSelection();
        return;
    }
    const int price = PriceOf(selectedUpgrade);
    // GetCoins also refreshes the balance in memory that DeductCoins subtracts from, so this check
    // has to come before the deduction.
    if (price < 0 || StoreManager::GetCoins() < price) {
        engine().log().Info("Not enough coins ", type);
        return;
    }
    {
        // The coins and the vehicle are saved in one go, so no kill can keep one without the other.
        SavedTogether once;
        StoreManager::DeductCoins(price);
        UnlockCar(selectedUpgrade);
    }
    // The vehicle is already saved, so setting its flag again changes nothing. The routine is
    // started for the effect, the select button and hiding the display's video button.
    StartRoutine(Unlock(selectedUpgrade, 0));
}

void UpgradeHandler::SelectIt() {
    engine().log().Info("Current char ", DescribeSelected());
    selectedCar = selectedUpgrade;
    // Saved at once, so that RestoreSelectedCar can find the choice in a later run.
    engine::CurrentPrefs().SetInt(kSelectedCarKey, selectedCar);
    if (auto* pages = UIHandlerBase::Instance.get()) pages->CloseFishSelection();
    else engine().log().Info("SelectIt without a page controller ", selectedCar);
}

void UpgradeHandler::CollectCoinAnimation() {
    // Only the picture of flying coins; PayCoinReward pays whether or not both scene objects are
    // set.
    if (coinRef && destinatioPoint) PlayCoinFlyIn(CoinFlyInRow::GarageCoins(*coinRef, *destinatioPoint));
}

void UpgradeHandler::PayCoinReward() {
    CollectCoinAnimation();
    // The payment takes the present amount before it is raised. Starting from 1000, successive
    // videos pay 1000, 2000, 3000 and then 3000 each time. The raised amount lives in this object
    // and is not saved here.
    DelayedPayment::Pay(reward, true, kRewardDelay);
    if (reward < kLastReward) {
        reward += kRewardStep;
        if (videoRewardCoinsTxt) videoRewardCoinsTxt->text = std::to_string(reward);
    }
}

void UpgradeHandler::CheckSoundBtn() { SoundSwitch::ShowButtons(sounOn, soundOff); }

void UpgradeHandler::SoundOff() {
    SoundSwitch::SwitchAll(false);
    CheckSoundBtn();
}

void UpgradeHandler::SoundOn() {
    SoundSwitch::SwitchAll(true);
    CheckSoundBtn();
}

void UpgradeHandler::MoreGames() { engine::OpenLink(moreGamesUrl); }

void UpgradeHandler::BackFromUpgrade() {
    // Leaves without touching `selectedCar`, so browsing alone does not change the vehicle that
    // drives.
    if (auto* pages = UIHandlerBase::Instance.get()) pages->LeaveFishSelection();
    else engine().log().Info("BackFromUpgrade without a page controller ", selectedUpgrade);
}

void UpgradeHandler::CloseMe() {
    if (blackScreen) engine::FadeTo(*blackScreen, 1, kCloseFadeSeconds);
}

}  // namespace BaseGame
