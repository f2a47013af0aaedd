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
#include "puzzle/puzzle_tiles.h"
#include "services/ad_manager.h"
#include "ui/page_numbers.h"

namespace BaseGame {
namespace {
constexpr float kSkippedNoticeSeconds = 2;
constexpr float kKeepTryingSeconds = 2;
const std::string kHideKeepTryingCall = "HideKeepTrying";
constexpr float kLoadingSpeed = 0.6f;
const std::string kLoadingScene = "LoadingScene";

void SetTimeScale(float scale) { engine::Engine::Current().time().SetTimeScale(scale); }
int StoredProgress() { return LevelSelectionHandler::StoredProgress(); }
}  // namespace

void UiHandler::Awake() {
    UIHandlerBase::Awake();
    if (auto* canvas = object().GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
    // A game scene loaded while time stood still (a reset from the settings page over the pause
    // page) could never start its level nor take its curtain down. The one place a load from a
    // paused page gets its time back; the loading screen has its own.
    SetTimeScale(1);
}

void UiHandler::OnEnable() {
    if (normalTimer) normalTimer->SetActive(false);
}

void UiHandler::Update() {
    // The continue offer's dial counts here too: a dial standing at 5 would promise a
    // countdown that never comes.
    CountDown();
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->skiplevel) return;
    ads->skiplevel = false;
    StartRoutine(OnSkip());
}

void UiHandler::ShowMenu() {
    if (auto* controller = Instance.get()) controller->StartRoutine(controller->ShowPageFun(GamePage::InGame, 0.5f));
    SetTimeScale(1);
}

void UiHandler::PauseGame() {
    GameManager::isPause = true;
    // The curtain over a level start comes down on game time, which is about to stand still:
    // left up, it would lie over the pause page for good.
    HideScreenOpen();
    StartRoutine(ShowPageFun(GamePage::Pause, 0));
    SetTimeScale(0);
}

void UiHandler::ResumeGame() {
    StartRoutine(ShowPageFun(GamePage::InGame, 0));
    GameManager::isPause = false;
    SetTimeScale(1);
}

void UiHandler::ShowSettingsPage() {
    GameManager::isPause = true;
    StartRoutine(ShowPageFun(GamePage::Settings, 0));
}

void UiHandler::CloseSettings() {
    GameManager::isPause = false;
    StartRoutine(ShowPageFun(GamePage::InGame, 0));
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
    // The prefs win over the static, which ResetGame leaves at 0.
    unlocked = StoredProgress();
    // With 5 stored, finishing level 4 stores 6, while replaying level 2 leaves 5 as it is.
    if (current >= unlocked - 1) {
        ++unlocked;
        log.Info("UnlockNew ", "");
    }
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, unlocked);
}

void UiHandler::OnNextFun() {
    // The vehicle path has already stored the next level; a second Next while its selection is
    // up would store another and skip a level.
    if (currentPageIndex == GamePage::VehicleSelection) return;
    if (auto* ads = AdManager::Instance()) ads->Hideminiad();
    if (LevelSelectionHandler::currentLevel >= LevelCount()) {
        if (comingSoonPopup) comingSoonPopup->SetActive(true);
        return;
    }
    StoreProgressPastCurrent();
    SetTimeScale(1);
    const auto& bonus = bonusTriggerLevels;
    if (std::find(bonus.begin(), bonus.end(), LevelSelectionHandler::currentLevel) != bonus.end()) {
        StartPageIndex = GamePage::InGame;
        OnlyRetry();
        return;
    }
    UIHandlerBase* controller = Instance.get();
    if (controller && controller->fishProgressBar && controller->fishProgressBar->fillAmount() >= 1) {
        controller->StartRoutine(controller->ShowPageFun(GamePage::VehicleSelection, 0));
        StartPageIndex = GamePage::InGame;
        if (auto* manager = GameManager::Instance()) manager->InitLevel();
        return;
    }
    StartPageIndex = GamePage::InGame;
    ReloadScene();
}

void UiHandler::OnlyRetry() {
    StartPageIndex = GamePage::InGame;
    SetTimeScale(1);
    ReloadScene();
}

// Start of the new controller opens StartPageIndex, so callers set it before they get here.
void UiHandler::ReloadScene() { engine().scenes().Load(engine().scenes().activeName()); }

void UiHandler::ResetGame() {
    LevelSelectionHandler::unlockedLevels = 0;
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, 1);
    StartPageIndex = GamePage::InGame;
    ReloadScene();
}

void UiHandler::SkipLevel() {
    // The skip waits for the reward only when a video went on screen; without one nothing is
    // left pending to be paid by a later, different video.
    if (auto* ads = AdManager::Instance()) ads->OfferVideo(AdManager::Offer::SkipLevel);
}

void UiHandler::calllevelskip() { StartRoutine(OnSkip()); }

bool UiHandler::SkipUnderWay() const { return lvlSkippedInfo && lvlSkippedInfo->activeSelf(); }

engine::Routine UiHandler::OnSkip() {
    if (LevelSelectionHandler::currentLevel >= LevelCount()) co_return;
    // A second skip asked for during the notice would store one more level.
    if (SkipUnderWay()) co_return;
    StoreProgressPastCurrent();
    SetTimeScale(1);
    StartPageIndex = GamePage::InGame;
    if (lvlSkippedInfo) lvlSkippedInfo->SetActive(true);
    // One skip per notice: the offer goes with the level it skipped.
    if (skipLevel) skipLevel->SetActive(false);
    co_await engine::Wait(kSkippedNoticeSeconds);
    ReloadScene();
}

void UiHandler::UnlockNextLevel() {
    auto& log = engine().log();
    int& unlocked = LevelSelectionHandler::unlockedLevels;
    unlocked = StoredProgress();
    log.Info("unlockedLevels ", unlocked);
    int& current = LevelSelectionHandler::currentLevel;
    // An older level only moves on by one and stores nothing: with 5 stored and current 2, current
    // becomes 3.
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
    // The offer is declined: its dial stops, or it would open the failed page a second time.
    cancelTimer();
    StartRoutine(ShowRetryPage(0));
    SetTimeScale(1);
}

void UiHandler::GiveUp() {
    // The pause page leaves as a resume leaves it, at once while time still stands, so nothing
    // of it lingers over the board; the fail then decides what comes up.
    ResumeGame();
    // A solved board has won its level (the car is on its way): there is nothing left to fail,
    // and a fail would bring its pages up beside the level-complete page.
    if (PuzzleTiles::Instance && PuzzleTiles::Instance->solved()) return;
    Fail();
    // Every other give-up lets play go on: the player is told so, or the press seems lost.
    if (currentPageIndex == GamePage::InGame && keepTryingInfo) {
        keepTryingInfo->SetActive(true);
        Invoke(kHideKeepTryingCall, kKeepTryingSeconds, [this] {
            if (keepTryingInfo) keepTryingInfo->SetActive(false);
        });
    }
}

void UiHandler::OpenStore(int pageIndex) {
    pageBeforeStore = pageIndex;
    StartRoutine(ShowPageFun(GamePage::Store, 0));
}

void UiHandler::CloseStore() {
    const int back = pageBeforeStore == -1 ? GamePage::Pause : pageBeforeStore;
    // Back on the pause page, the game is paused, whichever way the store was reached (the
    // garage's store button returns here with play running).
    if (back == GamePage::Pause) {
        PauseGame();
        return;
    }
    StartRoutine(ShowPageFun(back, 0));
}

void UiHandler::OpenLink(const std::string& _appId) {
    engine::OpenLink(engine::LinkWithQuery("market://details", "id", _appId));
}

void UiHandler::SkipLevelOld() { cancelTimer(); }

void UiHandler::LoadANewScene(const std::string& str) {
    LaunchGame::sceneToLoad = str;
    LaunchGame::speed = kLoadingSpeed;
    engine().scenes().Load(kLoadingScene);
}

void UiHandler::HideHelp() {
    if (helpPanel) helpPanel->SetActive(false);
}

void UiHandler::RemapRefs(const engine::RefRemap& map) {
    UIHandlerBase::RemapRefs(map);
    map(helpPanel);
    map(keepTryingInfo);
}

}  // namespace BaseGame
