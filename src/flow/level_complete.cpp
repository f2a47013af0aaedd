// The level-complete sequence of the game controller.
#include <algorithm>
#include <string>

#include "economy/chest_keys.h"
#include "economy/game_enums.h"
#include "flow/best_slides.h"
#include "flow/game_manager.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"
#include "puzzle/slide_log.h"
#include "services/ad_manager.h"
#include "services/rate_pop_handler.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {
using engine::SetShown;
namespace {
constexpr int kMostKeys = 3;
constexpr float kKeyFlightSeconds = 2;
constexpr float kFadeBeforePage = 0.3f;
constexpr float kFadeBeforePageFromChest = 0.1f;
constexpr float kRateCheckDelay = 1;
constexpr int kBonusEveryFromChest = 8;
const std::string kRateCheckCall = "callratepopup";

// The zero test keeps a cycle set to 0 from dividing by zero. A value of 0 counts as a multiple of
// any other cycle.
bool MultipleOf(int value, int cycle) { return cycle != 0 && value % cycle == 0; }

// Requests the level-complete page and starts `scores` beside it; null without a controller.
UIHandlerBase* OpenPage(engine::Routine (UIHandlerBase::*scores)()) {
    UIHandlerBase* ui = UIHandlerBase::Instance.get();
    if (!ui) return nullptr;
    // Both routines are started, not awaited, so the caller goes on to set the page's buttons
    // without waiting for them to end.
    ui->StartRoutine(ui->ShowPageFun(UIHandlerBase::lcIndex, 0));
    ui->StartRoutine((ui->*scores)());
    return ui;
}
}  // namespace

engine::Routine GameManager::LevelComplete() {
    // The pause comes first because Timer counts only while it is off: the time spent stands still
    // during the key's flight and the page change.
    isPause = true;
    if (SlideLog::Instance) BestSlides::Keep(LevelSelectionHandler::currentLevel, SlideLog::Instance->slides());
    ++totalCompletes;
    ++completesCount;
    ++completesForChest;
    ++completesForChest2;
    // With chestToOpenLevels at 3, totalCompletes runs 1, 2, 3 and drops back to 0 as a key is
    // given. The other three counters are not reset here.
    if (MultipleOf(totalCompletes, chestToOpenLevels)) {
        totalCompletes = 0;
        // A save holding a count outside 0..3 is brought back into it first, so the new key
        // always has a slot (0..2).
        int held = std::clamp(ChestKeysHeld(), 0, kMostKeys);
        // A saved 5 is clamped to 3 and stays 3, so the key flies to slot 2; a saved -2 becomes 0,
        // then 1, which gives slot 0.
        engine::CurrentPrefs().SetInt(GameEnums::keysCollected, std::min(held + 1, kMostKeys));
        if (UIHandlerBase* ui = UIHandlerBase::Instance.get()) ui->StartRoutine(ui->CollectAKey(ChestKeysHeld() - 1));
        // Only a completion that earns a key waits here; the others go straight on to the page.
        co_await engine::Wait(kKeyFlightSeconds);
    }
    engine().log().Error("---- Show LC");
    StartRoutine(ShowLCUI());
}

engine::Routine GameManager::ShowLCUI() {
    if (_uiHandler) _uiHandler->FadeOutGame();
    co_await engine::Wait(kFadeBeforePage);
    UIHandlerBase* ui = OpenPage(&UIHandlerBase::ShowScores);
    // With no page to show, the ad and the rate check are left out as well.
    if (!ui) co_return;
    const int level = LevelSelectionHandler::currentLevel;
    // Both buttons look at the level that comes next. With bossLevel at 5, finishing level 4 shows
    // the boss button alone, and finishing level 9 shows both, since 10 is a multiple of 5 and of
    // 10.
    const bool bonus = MultipleOf(level + 1, 2 * bossLevel);
    SetShown(ui->bossLvlBtn, MultipleOf(level + 1, bossLevel));
    SetShown(ui->bonusBtn, bonus);
    auto& log = engine().log();
    log.Error("canBonusBtn be shown? ", bonus);
    log.Error("--currentLevel? ", level);
    log.Error("--needLevel? ", bossLevel - 1);
    log.Error("--bossLevel? ", bossLevel, " completesForChest? ", completesForChest2);
    log.Error("--completesForChest? ", completesForChest);
    SetShown(ui->chestBtn, ChestKeysHeld() > 2);
    if (auto* ads = AdManager::Instance()) ads->Callminiad();
    Invoke(kRateCheckCall, kRateCheckDelay, [this] { callratepopup(); });
}

// Differs from ShowLCUI in its shorter fade and in making no ad call and no rate check. The boss
// and bonus buttons follow the completion counters instead of the level number: 10 completions
// show the boss button, 16 the bonus button.
engine::Routine GameManager::ShowLCUIFromChest() {
    if (_uiHandler) _uiHandler->FadeOutGame();
    co_await engine::Wait(kFadeBeforePageFromChest);
    UIHandlerBase* ui = OpenPage(&UIHandlerBase::ShowScoresFromChest);
    if (!ui) co_return;
    SetShown(ui->bossLvlBtn, MultipleOf(completesForChest, bossLevel));
    engine().log().Error("bossLevel? ", bossLevel, " completesForChest? ", completesForChest2);
    SetShown(ui->bonusBtn, MultipleOf(completesForChest2, kBonusEveryFromChest));
    SetShown(ui->chestBtn, ChestKeysHeld() > 2);
}

void GameManager::callratepopup() {
    auto& prefs = engine::CurrentPrefs();
    // The answer is stored as text, and a missing one reads as "false", so a player who was never
    // asked still qualifies below.
    const std::string rated = prefs.GetString(RatePopHandler::kRatedKey, "false");
    engine().log().Error(std::to_string(LevelSelectionHandler::currentLevel), "Level Number", rated);
    AdManager* ads = AdManager::Instance();
    if (!ads || LevelSelectionHandler::currentLevel != ads->Ratelvlnum || rated != "false") return;
    if (ads->Ratepopup) ads->Ratepopup->SetActive(true);
    if (auto* popup = RatePopHandler::instance.get()) popup->Open();
}

}  // namespace BaseGame
