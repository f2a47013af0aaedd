#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "economy/game_enums.h"
#include "economy/upgrade_handler.h"
#include "flow/game_manager.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "platform/log/log_text.h"
#include "platform/store/prefs_service.h"
#include "ui/ui_handler_base.h"
#include "ui/page_numbers.h"

namespace BaseGame {
namespace {
constexpr float kFillPerSecond = 0.4f;
const std::string kCheckIngameCall = "CheckIngameUiActive";
const std::string kAllUnlocked = "ALL UNLOCKED";

std::string Percent(float percent) { return engine::ToLogText(percent) + "%"; }

void SetPageShown(std::vector<engine::Ref<engine::SceneObject>>& pages, int page, bool shown) {
    // A negative page becomes a huge index in the cast, so the one comparison rejects it too.
    if (static_cast<std::size_t>(page) < pages.size() && pages[static_cast<std::size_t>(page)])
        pages[static_cast<std::size_t>(page)]->SetActive(shown);
}
}  // namespace

engine::Routine UIHandlerBase::CalcFishProgress() {
    engine().log().Info("totalCompletes ", GameManager::completesCount);
    if (!fishProgressBar) co_return;
    // The bar counts toward the next vehicle the garage unlocks by level, with the progress the
    // next-level button stores (a replayed earlier level moves it on by nothing).
    const int before = std::max(1, engine::CurrentPrefs().GetInt(GameEnums::levelsCompleted, 1));
    const int after = LevelSelectionHandler::currentLevel >= before - 1 ? before + 1 : before;
    const UpgradeHandler::LevelVehicleProgress toward = UpgradeHandler::TowardNextLevelVehicle(before, after);
    if (!toward.vehicle) {
        fishProgressBar->SetFillAmount(1);
        if (fishProgressTxt) fishProgressTxt->text = kAllUnlocked;
        co_return;
    }
    fishProgressBar->SetFillAmount(toward.before);
    if (fishProgressTxt) fishProgressTxt->text = Percent(std::round(toward.before * 100));
    co_await engine::Wait(0);

    while (fishProgressBar && fishProgressBar->fillAmount() < toward.after) {
        fishProgressBar->SetFillAmount(
            std::min(toward.after, fishProgressBar->fillAmount() + engine().time().deltaTime() * kFillPerSecond));
        if (fishProgressTxt) fishProgressTxt->text = std::to_string(static_cast<int>(fishProgressBar->fillAmount() * 100)) + "%";
        co_await engine::EndOfFrame();
    }
    if (toward.after < 1) co_return;
    // Full: the vehicle the bar promised is unlocked now, so the selection that follows shows it.
    UpgradeHandler::UnlockCar(*toward.vehicle);
    auto& prefs = engine::CurrentPrefs();
    prefs.SetInt(GameEnums::fishesAvailable, prefs.GetInt(GameEnums::fishesAvailable, 0) + 1);
    showFishUnlockOnLc = true;
}

float UIHandlerBase::GetFishFillAmound() const { return fishProgressBar ? fishProgressBar->fillAmount() : 0; }

void UIHandlerBase::ShowFishBtn(bool _action) {
    if (FishBtn) FishBtn->SetActive(_action);
}

void UIHandlerBase::ShowFishSelection() {
    pageBeforeFishSelection = currentPageIndex;
    StartRoutine(ShowPageFun(GamePage::VehicleSelection, 0));
    GameManager::gameActive = false;
}

void UIHandlerBase::ShowFishSelectionFromFishUnlock() {
    SetPageShown(pages, GamePage::Store, false);
    SetPageShown(pages, GamePage::VehicleSelection, true);
    GameManager::gameActive = false;
}

void UIHandlerBase::LeaveFishSelection() {
    // Opened by its button, which stopped play; after a vehicle unlock the next level's start
    // has set play going as it should be (a tutorial hint may hold it).
    const std::optional<int> openedFrom = std::exchange(pageBeforeFishSelection, std::nullopt);
    if (openedFrom) GameManager::gameActive = true;
    StartRoutine(ShowPageFun(openedFrom.value_or(0), 0));
}

void UIHandlerBase::CloseFishSelection() {
    engine().log().Info("CloseFishSelection ", showFishUnlockOnLc);
    auto& scenes = engine().scenes();
    if (showFishUnlockOnLc) {
        SetPageShown(pages, GamePage::VehicleSelection, false);
        showFishUnlockOnLc = false;
        InvokeRepeating(kCheckIngameCall, 2, 1, [this] { CheckIngameUiActive(); });
        scenes.Load(scenes.activeName());
        return;
    }
    GameManager::gameActive = true;
    scenes.Load(scenes.activeName());
    StartRoutine(ShowPageFun(GamePage::InGame, 1));
}

}  // namespace BaseGame
