/*
 * Runs the score screen of a completed level and writes the score labels. ShowScores draws the
 * score, starts the star, boss and vehicle routines, then turns the score into coins, starts the
 * count-ups and pays. ShowScoresFromChest repeats only the count-ups, from the score and coins
 * still held in GameManager. The count-ups reach the labels through the OnUpdate and OnFlip
 * callbacks, which the fail page's tweens use as well.
 */
#include <string>

#include "economy/coin_fly_in.h"
#include "economy/delayed_payment.h"
#include "economy/game_enums.h"
#include "economy/saved_together.h"
#include "flow/game_manager.h"
#include "flow/timer.h"
#include "platform/core/engine.h"
#include "platform/core/rounding.h"
#include "platform/store/prefs_service.h"
#include "platform/tween/tweens.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {
namespace {
constexpr float kBeforeScore = 0.5f;
constexpr float kBeforeCoins = 0.5f;
constexpr int kLowestScore = 50;
constexpr int kScoreEnd = 100;
constexpr double kCoinsPerPoint = 3.5;
constexpr float kPayDelay = 2;

// One label's count: the value it ends on, the method that writes it, and its length and delay in
// seconds.
struct CountUp {
    int target;
    void (UIHandlerBase::*callback)(int);
    float duration;
    float delay;
};

// A missing entry or an empty reference is passed over, so a scene may fill only some of the text
// fields.
void Write(std::vector<engine::Ref<engine::Text>>& fields, std::size_t entry, std::string text) {
    if (entry < fields.size() && fields[entry]) fields[entry]->text = std::move(text);
}
}  // namespace

engine::Routine UIHandlerBase::ShowScores() {
    co_await engine::Wait(kBeforeScore);
    auto& log = engine().log();
    log.Info("TimeSpent", Timer::TimeSpent());
    log.Info("Show Scores", GameManager::Score);
    // Replaces whatever score was held before; the coins, the best score and a later return from
    // the chest room go by this draw.
    GameManager::Score = engine().random().Range(kLowestScore, kScoreEnd);
    StartRoutine(ShowStars());
    StartRoutine(ShowBossLevelProgress());
    StartRoutine(CalcFishProgress());
    // Also gives ShowBossLevelProgress, which waits one frame, time to set isBossLevel before it
    // is read below.
    co_await engine::Wait(kBeforeCoins);

    // A score of 60 gives 210 coins. Halves go to the even number: 61 gives 213.5 and pays 214, 63
    // gives 220.5 and pays 220.
    GameManager::coinsCollected = engine::RoundHalfToEven(GameManager::Score * kCoinsPerPoint);
    StartCountUps(GameManager::Score, GameManager::coinsCollected, Timer::TimeSpent());
    {
        // Earned now: the counter shows the coins when the fly-in lands, the wallet has them.
        SavedTogether once;
        DelayedPayment::Pay(GameManager::coinsCollected, false, kPayDelay);
        auto& prefs = engine::CurrentPrefs();
        if (GameManager::Score > prefs.GetInt(GameEnums::bestScore, 0))
            prefs.SetInt(GameEnums::bestScore, GameManager::Score);
    }
    // The flag is used up here, so the next score screen flies its coins unless it is raised
    // again. The payment above does not depend on it.
    if (GameManager::isBossLevel)
        GameManager::isBossLevel = false;
    else
        CollectCoinAnimation();
}

engine::Routine UIHandlerBase::ShowScoresFromChest() {
    // Both waits together, one second, so the count-ups begin as late as they do in ShowScores.
    co_await engine::Wait(kBeforeScore + kBeforeCoins);
    StartCountUps(GameManager::Score, GameManager::coinsCollected, Timer::TimeSpent());
}

void UIHandlerBase::StartCountUps(int score, int coins, int seconds) {
    if (textfields.empty()) return;
    // The starts are staggered: score runs from second 1 to 3, coins from 2 to 4 and time from 2.5
    // to 4.
    for (CountUp c : {CountUp{score, &UIHandlerBase::OnUpdateVal, 2, 1.0f},
                      CountUp{coins, &UIHandlerBase::OnUpdateCash, 2, 2.0f},
                      CountUp{seconds, &UIHandlerBase::OnFlipUpdate, 1.5f, 2.5f}}) {
        // Copied out for the lambda, which is still called after this turn's c is gone.
        auto callback = c.callback;
        engine::ValueTo(*this, 0, static_cast<float>(c.target), c.duration,
                        [this, callback](float value) { (this->*callback)(engine::RoundHalfToEven(value)); })
            .SetDelay(c.delay)
            .SetEase(engine::Ease::OutExpo);
    }
}

void UIHandlerBase::CollectCoinAnimation() {
    if (coinRef && creationPoint && destinatioPoint)
        PlayCoinFlyIn(CoinFlyInRow::ScoreCoins(*coinRef, *creationPoint, *destinatioPoint));
}

// The entry numbers fix the order of textfields: 0 is the in-game score, 1 to 3 the level-complete
// labels and 4 to 6 those of the fail page.
void UIHandlerBase::OnUpdateVal(int val) { Write(textfields, 1, std::to_string(val)); }
// The counted value is not used: the label holds the full coin total from the first step of the
// tween.
void UIHandlerBase::OnUpdateCash(int) { Write(textfields, 2, std::to_string(GameManager::coinsCollected)); }
void UIHandlerBase::OnFlipUpdate(int val) { Write(textfields, 3, std::to_string(val) + " Sec"); }
void UIHandlerBase::OnUpdateVal2(int val) { Write(textfields, 4, std::to_string(val)); }
void UIHandlerBase::OnUpdateCash2(int) { Write(textfields, 5, std::to_string(GameManager::coinsCollected)); }
void UIHandlerBase::OnFlipUpdate2(int val) { Write(textfields, 6, std::to_string(val) + " Sec"); }
void UIHandlerBase::ShowScoreIngame(const std::string& str) { Write(textfields, 0, str); }

}  // namespace BaseGame
