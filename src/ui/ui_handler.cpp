#include "ui/ui_handler.h"

#include <algorithm>

#include "economy/game_enums.h"
#include "flow/game_manager.h"
#include "flow/launch_game.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "platform/sdk/link_opener.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/canvas.h"
#include "services/ad_manager.h"

namespace BaseGame {
namespace {
constexpr int kVehicleSelectionPage = 3;
constexpr int kPausePage = 5;
constexpr int kStorePage = 6;
constexpr float kSkippedNoticeSeconds = 2;
constexpr float kLoadingSpeed = 0.6f;
const std::string kLoadingScene = "LoadingScene";

void SetTimeScale(float scale) { engine::Engine::Current().time().SetTimeScale(scale); }
int StoredProgress() { return LevelSelectionHandler::StoredProgress(); }
}  // namespace

void UiHandler::Awake() {
    UIHandlerBase::Awake();
    if (auto* canvas = object().GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
    // A game scene loaded while time stood still (a reload asked for from a paused page) could
    // never start its level nor take its curtain down.
    SetTimeScale(1);
}

void UiHandler::OnEnable() {
    if (normalTimer) normalTimer->SetActive(false);
}

void UiHandler::Update() {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->skiplevel) return;
    ads->skiplevel = false;
    StartRoutine(OnSkip());
}

void UiHandler::ShowMenu() {
    if (auto* controller = Instance.get()) controller->StartRoutine(controller->ShowPageFun(0, 0.5f));
    SetTimeScale(1);
}

void UiHandler::PauseGame() {
    GameManager::isPause = true;
    // The curtain over a level start comes down on game time, which is about to stand still:
    // left up, it would lie over the pause page for good.
    HideScreenOpen();
    StartRoutine(ShowPageFun(kPausePage, 0));
    SetTimeScale(0);
}

void UiHandler::ResumeGame() {
    StartRoutine(ShowPageFun(0, 0));
    GameManager::isPause = false;
    SetTimeScale(1);
}

void UiHandler::ShowSettingsPage() {
    GameManager::isPause = true;
    StartRoutine(ShowPageFun(4, 0));
}

void UiHandler::CloseSettings() {
    GameManager::isPause = false;
    StartRoutine(ShowPageFun(0, 0));
    SetTimeScale(1);
}

void UiHandler::NextLevel() { OnNextFun(); }

int UiHandler::LevelCount() const {
    auto* manager = GameManager::Instance();
    return manager ? static_cast<int>(manager->levelsList.size()) : 0;
}

void UiHandler::StoreProgressPastCurrent() {
    auto& log = engine().log();
    const int current = LevelSelectionHandler::currentLevel;
    log.Info("currLevel " + std::to_string(current) + "unlocked", StoredProgress());
    int& unlocked = LevelSelectionHandler::unlockedLevels;
    unlocked = StoredProgress();
    if (current >= unlocked - 1) {
        ++unlocked;
        log.Info("UnlockNew ", "");
    }
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, unlocked);
}

void UiHandler::OnNextFun() {
    // The vehicle path has already stored the next level; a second Next while its selection is
    // up would store another and skip a level.
    if (currentPageIndex == kVehicleSelectionPage) return;
    if (auto* ads = AdManager::Instance()) ads->Hideminiad();
    if (LevelSelectionHandler::currentLevel >= LevelCount()) {
        if (comingSoonPopup) comingSoonPopup->SetActive(true);
        return;
    }
    StoreProgressPastCurrent();
    SetTimeScale(1);
    const auto& bonus = bonusTriggerLevels;
    if (std::find(bonus.begin(), bonus.end(), LevelSelectionHandler::currentLevel) != bonus.end()) {
        StartPageIndex = 0;
        OnlyRetry();
        return;
    }
    UIHandlerBase* controller = Instance.get();
    if (controller && controller->fishProgressBar && controller->fishProgressBar->fillAmount() >= 1) {
        controller->StartRoutine(controller->ShowPageFun(kVehicleSelectionPage, 0));
        StartPageIndex = 0;
        if (auto* manager = GameManager::Instance()) manager->InitLevel();
        return;
    }
    StartPageIndex = 0;
    ReloadScene();
}

void UiHandler::OnlyRetry() {
    StartPageIndex = 0;
    SetTimeScale(1);
    ReloadScene();
}

void UiHandler::ReloadScene() { engine().scenes().Load(engine().scenes().activeName()); }

void UiHandler::ResetGame() {
    LevelSelectionHandler::unlockedLevels = 0;
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, 1);
    StartPageIndex = 0;
    // Reset is offered on the settings page, which may stand over a paused game.
    SetTimeScale(1);
    ReloadScene();
}

void UiHandler::SkipLevel() {
    // The skip waits for the reward only when a video went on screen; without one nothing is
    // left pending to be paid by a later, different video.
    if (auto* ads = AdManager::Instance()) ads->OfferVideo(AdManager::Offer::SkipLevel);
}

void UiHandler::calllevelskip() { StartRoutine(OnSkip()); }

engine::Routine UiHandler::OnSkip() {
    if (LevelSelectionHandler::currentLevel >= LevelCount()) co_return;
    StoreProgressPastCurrent();
    SetTimeScale(1);
    StartPageIndex = 0;
    if (lvlSkippedInfo) lvlSkippedInfo->SetActive(true);
    co_await engine::Wait(kSkippedNoticeSeconds);
    ReloadScene();
}

void UiHandler::UnlockNextLevel() {
    auto& log = engine().log();
    int& unlocked = LevelSelectionHandler::unlockedLevels;
    unlocked = StoredProgress();
    log.Info("unlockedLevels ", unlocked);
    int& current = LevelSelectionHandler::currentLevel;
    if (current < unlocked - 1) {
        ++current;
        log.Info("Load next lvl ", current);
        return;
    }
    ++unlocked;
    log.Info("UnlockNew ", unlocked);
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, unlocked);
    current = StoredProgress();
}

void UiHandler::ExitGame() {
    StartRoutine(ShowRetryPage(0));
    SetTimeScale(1);
}

void UiHandler::GiveUp() {
    GameManager::isPause = false;
    SetTimeScale(1);
    Fail();
}

void UiHandler::OpenStore(int pageIndex) {
    pageBeforeStore = pageIndex;
    StartRoutine(ShowPageFun(kStorePage, 0));
}

void UiHandler::CloseStore() { StartRoutine(ShowPageFun(pageBeforeStore == -1 ? kPausePage : pageBeforeStore, 0)); }

void UiHandler::OpenLink(const std::string& _appId) {
    engine::OpenLink(engine::LinkWithQuery("market://details", "id", _appId));
}

void UiHandler::SkipLevelOld() { cancelTimer(); }

void UiHandler::LoadANewScene(const std::string& str) {
    LaunchGame::sceneToLoad = str;
    LaunchGame::speed = kLoadingSpeed;
    SetTimeScale(1);
    engine().scenes().Load(kLoadingScene);
}

void UiHandler::HideHelp() {
    if (helpPanel) helpPanel->SetActive(false);
}

void UiHandler::RemapRefs(const engine::RefRemap& map) {
    UIHandlerBase::RemapRefs(map);
    map(helpPanel);
}

}  // namespace BaseGame
