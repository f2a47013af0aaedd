// The garage's buying, its coin button and its smaller buttons.
#include "economy/coin_fly_in.h"
#include "economy/store_manager.h"
#include "economy/upgrade_handler.h"
#include "platform/core/engine.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/fade.h"
#include "services/sound_switch.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {
namespace {
constexpr int kLastReward = 3000;
constexpr int kRewardStep = 1000;
constexpr int kPressesToDisable = kLastReward / kRewardStep;
constexpr float kRewardDelay = 1.5f;
constexpr float kCloseFadeSeconds = 0.1f;
}  // namespace

std::string UpgradeHandler::DescribeSelected() const {
    return std::to_string(selectedUpgrade) + " isUnlocked " + engine::ToLogText(IsUnlocked(selectedUpgrade));
}

void UpgradeHandler::BuyChar(int type) {
    engine().log().Info("Current char ", DescribeSelected());
    if (selectedUpgrade == 0 || IsUnlocked(selectedUpgrade)) {
        if (auto* pages = UIHandlerBase::Instance.get()) pages->CloseFishSelection();
        return;
    }
    const int price = PriceOf(selectedUpgrade);
    if (price < 0 || StoreManager::GetCoins() < price) {
        engine().log().Info("Not enough coins ", type);
        return;
    }
    // The coins and the vehicle are saved in one go, so no reload can keep one without the other.
    auto& prefs = engine::CurrentPrefs();
    prefs.BeginBatch();
    StoreManager::DeductCoins(price);
    UnlockCar(selectedUpgrade);
    prefs.CommitBatch();
    StartRoutine(Unlock(selectedUpgrade, 0));
}

void UpgradeHandler::SelectIt() {
    engine().log().Info("Current char ", DescribeSelected());
    selectedCar = selectedUpgrade;
    if (auto* pages = UIHandlerBase::Instance.get()) pages->CloseFishSelection();
    else engine().log().Info("SelectIt without a page controller ", selectedCar);
}

void UpgradeHandler::WatchToAddCoins(engine::Button& btn) {
    CollectCoinAnimation();
    StartRoutine(AddCoins());
    // Counted at the press: the reward itself only rises after the delay, so waiting for it
    // would let quick presses pay without end.
    ++coinPresses_;
    if (coinPresses_ >= kPressesToDisable || reward >= kLastReward) btn.interactable = false;
}

void UpgradeHandler::CollectCoinAnimation() {
    if (coinRef && destinatioPoint) PlayCoinFlyIn(CoinFlyInRow::GarageCoins(*coinRef, *destinatioPoint));
}

engine::Routine UpgradeHandler::AddCoins() {
    co_await engine::Wait(kRewardDelay);
    StoreManager::AddCoins(reward, true);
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

void UpgradeHandler::MoreGames() { engine::CurrentServices().urlOpener().Open(moreGamesUrl); }

void UpgradeHandler::BackFromUpgrade() {
    if (auto* pages = UIHandlerBase::Instance.get()) pages->LeaveFishSelection();
    else engine().log().Info("BackFromUpgrade without a page controller ", selectedUpgrade);
}

void UpgradeHandler::CloseMe() {
    if (blackScreen) engine::FadeTo(*blackScreen, 1, kCloseFadeSeconds);
}

}  // namespace BaseGame
