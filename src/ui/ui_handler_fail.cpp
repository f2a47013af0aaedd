/*
 * Carries a failed attempt to the level-failed page and loads the scene the player leaves for.
 * Fail either returns to play at once or opens the pre-fail page with the countdown running;
 * Update steps that countdown, which ends in ShowRetryPage unless cancelTimer stops it first.
 * ShowRetryPage brings up the page and has ShowFailScores count up and pay the coins. The steps
 * share totalFails, startTimer and timerVal, and the leaving methods set StartPageIndex before
 * they load, because the next controller reads it in Start.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "flow/game_manager.h"
#include "flow/level_selection_handler.h"
#include "flow/timer.h"
#include "platform/core/engine.h"
#include "platform/core/rounding.h"
#include "platform/store/prefs_service.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "ui/ui_handler_base.h"
#include "ui/page_numbers.h"

namespace BaseGame {
namespace {
constexpr float kCountdownSeconds = 5;
// The countdown runs on below zero: the continue button goes dead at 0 and the retry page comes
// two seconds later, seven seconds after a full start.
constexpr float kRetryPageAt = -2;
constexpr int kFailsForSkip = 3;
constexpr float kScoreCountSeconds = 2;
constexpr float kScoreCountDelay = 0.5f;
const std::string kFailCall = "Fail";
const std::string kOverlayCanvas = "RCCCanvas";
const std::string kLoadingPage = "LoadingPage";
const std::string kMenuScene = "Menu";

// Twice the score, held at the largest whole number instead of wrapping round.
int DoubledScore(int score) {
    // The doubling is done in 64 bits, so 1,500,000,000 becomes 3,000,000,000 and is then held at
    // 2,147,483,647.
    long long doubled = 2LL * score;
    return static_cast<int>(std::clamp<long long>(doubled, INT_MIN, INT_MAX));
}
}  // namespace

void UIHandlerBase::Fail() {
    auto& log = engine().log();
    log.Info("Fail ", GameManager::Score);
    ++totalFails;
    startTimer = true;
    log.Info("totalFails : ", totalFails);
    // Fails 1, 3 and 5 go straight on, and ContinueGame clears the startTimer set above; fails 2,
    // 4 and 6 keep it running behind the offer.
    if (totalFails % 2 == 1) {
        ContinueGame();
        return;
    }
    HideOverlayCanvas();
    StartRoutine(ShowPageFun(GamePage::PreFail, 0));
    for (auto& offer : TryAgainTypes)
        if (offer) offer->SetActive(false);
    // The offers are all hidden first, so the first entry is the only one left showing.
    if (!TryAgainTypes.empty() && TryAgainTypes[0]) TryAgainTypes[0]->SetActive(true);
}

void UIHandlerBase::ShowFail(const std::string&) { Fail(); }

void UIHandlerBase::ContinueGame() {
    engine().log().Info("Continue Game ", "");
    // Without this the countdown would go on during play and open the level-failed page over it.
    // It stops the timer of this controller, while the page is changed on the one in Instance.
    cancelTimer();
    if (auto* controller = Instance.get()) controller->StartRoutine(controller->ShowPageFun(GamePage::InGame, 0));
}

void UIHandlerBase::VideoContinue() { ContinueGame(); }

void UIHandlerBase::cancelTimer() {
    startTimer = false;
    // Refills the time, so that a fail after a cancelled countdown starts from the full five
    // seconds.
    timerVal = kCountdownSeconds;
}

void UIHandlerBase::Update() { CountDown(); }

void UIHandlerBase::CountDown() {
    if (!startTimer) return;
    timerVal -= engine().time().deltaTime();
    float fill = timerVal / kCountdownSeconds;
    if (failtimer) failtimer->SetFillAmount(fill);
    if (failTimer2) failTimer2->SetFillAmount(fill);
    // Rounds to the nearest second, so 3.6 shows as 4; the lower bound keeps the label at 0 during
    // the two seconds below zero.
    if (timerTxt) timerTxt->text = std::to_string(std::clamp(static_cast<int>(std::nearbyint(timerVal)), 0, 10));
    if (timerVal <= 0 && continueBtn) continueBtn->interactable = false;
    if (timerVal <= kRetryPageAt) {
        // Cleared before the routine starts, so later frames return at the top and the retry page
        // is opened once.
        startTimer = false;
        // A Fail call still pending under this name would count another fail and set the countdown
        // going again.
        CancelInvoke(kFailCall);
        StartRoutine(ShowRetryPage(0));
    }
    if (resumeBtn) resumeBtn->SetActive(false);
    if (tapbtn) tapbtn->SetActive(true);
}

engine::Routine UIHandlerBase::ShowRetryPage(int val) {
    engine().log().Info("totalFails ", totalFails);
    if (skipLevel) skipLevel->SetActive(SkipOffered());
    co_await engine::Wait(static_cast<float>(val));
    engine().log().Info("ShowRetryPage ", "");
    // The page change runs as its own routine, so the scores below start without waiting for it.
    StartRoutine(ShowPageFun(GamePage::LevelFailed, 0));
    ShowFailScores();
    HideOverlayCanvas();
}

bool UIHandlerBase::SkipOffered() const {
    const int level = LevelSelectionHandler::currentLevel;
    // Past the last level there is nothing to skip to: the video would play for nothing.
    const GameManager* manager = GameManager::Instance();
    // Levels count from 1: with 40 levels in the list, level 39 still has a next one and level 40
    // has none.
    const bool hasNext = manager && level < static_cast<int>(manager->levelsList.size());
    return totalFails >= kFailsForSkip && level >= 2 && hasNext;
}

void UIHandlerBase::ShowFailScores() {
    const int seconds = Timer::TimeSpent();
    engine().log().Info("Show Scores", seconds);
    // The page shows twice the last score and pays that score back; the score itself stays,
    // so a second fail pays the same again instead of twice as much.
    const int shown = DoubledScore(GameManager::Score);
    // A score of 60 is shown as 120 and pays 60 coins.
    GameManager::coinsCollected = shown / 2;
    if (!textfields.empty()) {
        // Each label counts up from 0 over two seconds after a half-second delay; the member
        // pointer picks the callback that writes it.
        auto count = [this](float target, void (UIHandlerBase::*label)(int)) {
            engine::ValueTo(*this, 0, target, kScoreCountSeconds, [this, label](float v) {
                (this->*label)(engine::RoundHalfToEven(v));
            }).SetDelay(kScoreCountDelay).SetEase(engine::Ease::OutExpo);
        };
        count(static_cast<float>(shown), &UIHandlerBase::OnUpdateVal2);
        count(static_cast<float>(GameManager::coinsCollected), &UIHandlerBase::OnUpdateCash2);
        count(static_cast<float>(seconds), &UIHandlerBase::OnFlipUpdate2);
    }
    // Stands outside the label check, so the coins are paid even where the scene has no text
    // fields.
    StoreManager::AddCoins(GameManager::coinsCollected, false);
    auto& prefs = engine::CurrentPrefs();
    if (shown > prefs.GetInt(GameEnums::bestScore, 0)) prefs.SetInt(GameEnums::bestScore, shown);
}

void UIHandlerBase::Retry() {
    // Sets the clock back to normal speed before the load, in case play was left slowed or
    // stopped.
    engine().time().SetTimeScale(1);
    StartPageIndex = MenuPage::Levels;
    DestroyLoadingPage();
    engine().scenes().Load(kMenuScene);
}

void UIHandlerBase::OnlyRetry() {
    engine().log().Info("currentLvl", LevelSelectionHandler::currentLevel);
    engine().time().SetTimeScale(1);
    StartPageIndex = GamePage::InGame;
    // Loads the active scene by its own name, which starts the same level scene afresh.
    engine().scenes().Load(engine().scenes().activeName());
}

void UIHandlerBase::GoMenu() {
    StartPageIndex = MenuPage::Start;
    engine().time().SetTimeScale(1);
    DestroyLoadingPage();
    engine().scenes().Load(kMenuScene);
}

void UIHandlerBase::HideOverlayCanvas() {
    if (auto* overlay = engine().Find(kOverlayCanvas))
        if (auto* canvas = overlay->GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
}

void UIHandlerBase::DestroyLoadingPage() {
    if (auto* page = engine().Find(kLoadingPage)) engine().Destroy(*page);
}

}  // namespace BaseGame
