/*
 * Completes levels in the played scene and checks, at set times after the completion, what the
 * level-complete page shows, pays and stores. CompleteWithKey returns the moment of completion and
 * RunUntil runs to an offset from it, so most checks come in pairs just before and just after an
 * event. The coins enter the stored wallet about 1.3 s in when no key is flown, while the counters
 * hold them back as "on their way" until about 3.3 s. The static completion count decides whether
 * a key is flown first, which puts everything two seconds later; tests set it directly to choose
 * either path.
 */
#include <gtest/gtest.h>

#include "economy/delayed_payment.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "flow/game_manager.h"
#include "flow/timer.h"
#include "platform/core/rounding.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/widget_input.h"
#include "scenes/played_scene.h"
#include "ui/ui_base.h"

namespace {

using BaseGame::GameManager;

class LevelCompleteTest : public testing_support::PlayedSceneTest {
protected:
    engine::Prefs& prefs() const { return engine::CurrentPrefs(); }
    bool PageUp() const { return page(2).activeSelf(); }
    // Entry 1 is the score, entry 2 the coins and entry 3 the time spent; at() throws on an index
    // beyond the list.
    std::string Label(std::size_t entry) const { return handler().textfields.at(entry)->text; }
    int Wallet() const { return prefs().GetInt(GameEnums::totalCoins, 0); }
    // What the coin counters show: the wallet less the coins still flying in.
    int Shown() const { return Wallet() - DelayedPayment::OnTheirWay(); }
    // The flying key on the screen-space layer, if one is in flight.
    engine::SceneObject* FlyingKey() const { return handler().keyOrgPoint->root().FindChild("Flying key"); }
    engine::SceneObject* FlyingCoin() const { return page(2).FindChild("Coin layer/Coin"); }
    // Counts active children only, so a coin that stays in the layer switched off is taken as
    // landed.
    int FlyingCoins() const {
        int n = 0;
        auto& layer = *page(2).FindChild("Coin layer");
        for (std::size_t i = 0; i < layer.childCount(); ++i) n += layer.child(i).activeSelf() ? 1 : 0;
        return n;
    }
};

// No key: the curtain falls at once, the page comes 0.3 s later and the rate check a second
// after that; the score screen then counts up and pays 3.5 coins a point.
TEST_F(LevelCompleteTest, WithoutAKeyThePageComesAfterTheFadeAndPaysTheScoreInCoins) {
    double t0 = CompleteWithKey(1);
    EXPECT_TRUE(GameManager::isPause);
    EXPECT_EQ(GameManager::totalCompletes, 1);
    EXPECT_TRUE(engine.log().Contains("---- Show LC"));
    EXPECT_EQ(handler().fadeAnimator->currentStateName(), "FadeOut");
    // The two samples enclose the 0.3 s mark: at 0.28 s the page is still down, at 0.34 s it is
    // up.
    RunUntil(t0, 0.28);
    EXPECT_FALSE(PageUp());
    RunUntil(t0, 0.34);
    EXPECT_TRUE(PageUp());
    // Page 0 may still be active while its exit runs; what must not happen is that it is active
    // with no exit pending.
    EXPECT_FALSE(page(0).activeSelf() && !page(0).GetComponent<BaseGame::UIBase>()->exitPending());

    RunUntil(t0, 0.3 + 0.55);
    int score = GameManager::Score;
    EXPECT_GE(score, 50);
    EXPECT_LE(score, 99);
    RunUntil(t0, 1.25);
    EXPECT_FALSE(engine.log().Contains("1Level Numberfalse"));
    RunUntil(t0, 1.31);
    EXPECT_TRUE(engine.log().Contains("1Level Numberfalse"));
    // An odd score ends in a half coin, and ties go to the even number: 51 points make 178.5 and
    // pay 178, 53 points make 185.5 and pay 186.
    int coins = engine::RoundHalfToEven(score * 3.5);
    EXPECT_EQ(GameManager::coinsCollected, coins);
    EXPECT_EQ(prefs().GetInt(GameEnums::bestScore, 0), score);
    EXPECT_EQ(Wallet(), coins) << "saved as they are worked out";

    RunUntil(t0, 0.3 + 2.5);
    // Caught in the middle of the count, so the label must be strictly between 0 and the final
    // score.
    int shown = std::stoi(Label(1));
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, score);
    EXPECT_EQ(Label(2), "0");
    // Just short of 3 s after the page came, the ten coins are still in the air and the counters
    // show nothing of them; a tenth of a second later the whole amount appears in one step.
    RunUntil(t0, 0.3 + 2.95);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(FlyingCoins(), 10);
    RunUntil(t0, 0.3 + 3.05);
    EXPECT_EQ(Shown(), coins);
    EXPECT_EQ(Label(2), std::to_string(coins)) << "the coin label jumps to the amount";
    RunUntil(t0, 0.3 + 5.1);
    EXPECT_EQ(Label(1), std::to_string(score));
    EXPECT_EQ(Label(3), std::to_string(BaseGame::Timer::TimeSpent()) + " Sec");
    EXPECT_EQ(FlyingCoins(), 0);
    // Long after the coins have landed, to catch a second payment made by the animation.
    RunUntil(t0, 10);
    EXPECT_EQ(Wallet(), coins) << "paid once";
}

TEST_F(LevelCompleteTest, EveryThirdCompletionFliesAKeyInAndShowsThePageTwoSecondsLater) {
    // Completions one and two only raise the count, so no key flies and the page keeps its 0.3 s
    // delay.
    for (int completion = 1; completion <= 2; ++completion) {
        double t = CompleteWithKey(1);
        EXPECT_EQ(FlyingKey(), nullptr) << completion;
        RunUntil(t, 0.34);
        EXPECT_TRUE(PageUp()) << completion;
        EXPECT_EQ(prefs().GetInt(GameEnums::keysCollected, 0), 0);
    }
    double t0 = CompleteWithKey(1);
    // The third completion sets the count back to 0 and stores the key at once, before its flight
    // has ended.
    EXPECT_EQ(GameManager::totalCompletes, 0);
    EXPECT_EQ(prefs().GetInt(GameEnums::keysCollected, 0), 1);
    ASSERT_NE(FlyingKey(), nullptr);
    RunUntil(t0, 1.72);
    ASSERT_NE(FlyingKey(), nullptr);
    auto& slot = *handler().keys[0];
    auto& widgets = engine.System<engine::WidgetInput>();
    engine::Vec2 gap = widgets.ScreenCenterOf(*FlyingKey()) - widgets.ScreenCenterOf(slot);
    // Compares the squared distance, so 25 means less than 5 units between the two centres.
    EXPECT_LT(gap.x * gap.x + gap.y * gap.y, 25.0f) << "the key lands on slot 0";
    RunUntil(t0, 1.9);
    EXPECT_EQ(FlyingKey(), nullptr);
    EXPECT_NE(handler().fadeAnimator->currentStateName(), "FadeOut");
    RunUntil(t0, 2.05);
    EXPECT_EQ(handler().fadeAnimator->currentStateName(), "FadeOut");
    // The usual 0.3 s between curtain and page still holds, now counted from the curtain's fall at
    // 2 s: down at 2.28 s, up at 2.34 s.
    RunUntil(t0, 2.28);
    EXPECT_FALSE(PageUp());
    RunUntil(t0, 2.34);
    EXPECT_TRUE(PageUp());
    RunUntil(t0, 3.31);
    EXPECT_TRUE(engine.log().Contains("Level Number"));
}

TEST_F(LevelCompleteTest, WithThreeKeysTheCountStaysThreeTheLastSlotIsFlownToAndTheChestIsOffered) {
    prefs().SetInt(GameEnums::keysCollected, 3);
    // With two completions already counted, the one below is the third and earns a key.
    GameManager::totalCompletes = 2;
    double t0 = CompleteWithKey(1);
    EXPECT_EQ(prefs().GetInt(GameEnums::keysCollected, 0), 3);
    RunUntil(t0, 1.72);
    ASSERT_NE(FlyingKey(), nullptr);
    auto& widgets = engine.System<engine::WidgetInput>();
    // Three keys held means the third slot, index 2, is the target, although the count itself does
    // not grow.
    engine::Vec2 gap = widgets.ScreenCenterOf(*FlyingKey()) - widgets.ScreenCenterOf(*handler().keys[2]);
    EXPECT_LT(gap.x * gap.x + gap.y * gap.y, 25.0f);
    RunUntil(t0, 2.4);
    EXPECT_TRUE(handler().chestBtn->activeSelf());
}

TEST_F(LevelCompleteTest, AKeyCountOutsideTheRangeIsBroughtBackBeforeOneIsAdded) {
    // The count is first raised to 0 and then gets its key, giving 1; adding to the stored value
    // directly would give -3.
    prefs().SetInt(GameEnums::keysCollected, -4);
    GameManager::totalCompletes = 2;
    double t0 = CompleteWithKey(1);
    EXPECT_EQ(prefs().GetInt(GameEnums::keysCollected, 0), 1);
    RunUntil(t0, 2.4);
    EXPECT_TRUE(handler().keys[0]->activeSelf());
    EXPECT_TRUE(PageUp());
}

// The next level decides the boss and bonus buttons, the stored keys the chest button.
TEST_F(LevelCompleteTest, TheButtonsFollowTheNextLevelAndTheKeysHeld) {
    struct Case {
        int level, keys;
        bool boss, bonus, chest;
    };
    // The level is the one just completed: 4 leads to level 5, which is a boss level without a
    // bonus, while 9 and 19 lead to 10 and 20, which have both. After 5 and 10 neither button
    // shows, and the three keys bring up the chest.
    for (Case c : {Case{4, 2, true, false, false}, Case{5, 3, false, false, true}, Case{9, 0, true, true, false},
                   Case{10, 3, false, false, true}, Case{19, 2, true, true, false}}) {
        prefs().SetInt(GameEnums::keysCollected, c.keys);
        // No key earned on the way: the page comes at once.
        GameManager::totalCompletes = 0;
        double t0 = CompleteWithKey(c.level);
        RunUntil(t0, 0.4);
        EXPECT_EQ(handler().bossLvlBtn->activeSelf(), c.boss) << c.level;
        EXPECT_EQ(handler().bonusBtn->activeSelf(), c.bonus) << c.level;
        EXPECT_EQ(handler().chestBtn->activeSelf(), c.chest) << c.level;
        EXPECT_TRUE(engine.log().Contains("canBonusBtn be shown? " + std::string(c.bonus ? "True" : "False")));
    }
}

// Before a boss level the coins are paid without flying in.
TEST_F(LevelCompleteTest, BeforeABossLevelNoCoinsFlyButTheyAreStillPaid) {
    double t0 = CompleteWithKey(4);
    RunUntil(t0, 0.3 + 1.5);
    EXPECT_EQ(FlyingCoins(), 0);
    EXPECT_FALSE(GameManager::isBossLevel) << "read and cleared by the score screen";
    EXPECT_EQ(Wallet(), GameManager::coinsCollected);
    // The counters wait for the same moment as when coins fly, about 3 s after the page, even
    // though the wallet was filled long before.
    RunUntil(t0, 0.3 + 2.95);
    EXPECT_EQ(Shown(), 0);
    RunUntil(t0, 0.3 + 3.05);
    EXPECT_EQ(Shown(), GameManager::coinsCollected);
}

TEST_F(LevelCompleteTest, OnlyAStrictlyHigherScoreIsStoredAsTheBest) {
    // 99 is the highest score a completion can give, so nothing can beat it; the 10 set further
    // down is under the lowest score, 50, so whatever comes next must replace it.
    prefs().SetInt(GameEnums::bestScore, 99);
    double t0 = CompleteWithKey(1);
    RunUntil(t0, 1.5);
    EXPECT_EQ(prefs().GetInt(GameEnums::bestScore, 0), 99);
    prefs().SetInt(GameEnums::bestScore, 10);
    t0 = CompleteWithKey(1);
    RunUntil(t0, 1.5);
    EXPECT_EQ(prefs().GetInt(GameEnums::bestScore, 0), GameManager::Score);
}

// Leaving the page before the coins land (next level, retry, the scene going away) loses
// nothing: they are in the wallet already, once.
TEST_F(LevelCompleteTest, CoinsStillFlyingWhenThePageIsLeftAreKeptAndNeverPaidTwice) {
    double t0 = CompleteWithKey(1);
    RunUntil(t0, 0.3 + 2);
    EXPECT_EQ(Wallet(), GameManager::coinsCollected);
    EXPECT_EQ(Shown(), 0);
    handler().ShowPage(0);
    EXPECT_EQ(Wallet(), GameManager::coinsCollected);
    // Runs past the time the coins would have landed, about 3.3 s, to show that leaving the page
    // did not leave a second payment behind.
    RunUntil(t0, 6);
    EXPECT_EQ(Wallet(), GameManager::coinsCollected);

    int before = Wallet();
    t0 = CompleteWithKey(1);
    RunUntil(t0, 0.3 + 1.5);
    // Read before the scene is loaded again, so the expected sum does not depend on what loading
    // does to this static value.
    int coins = GameManager::coinsCollected;
    engine.scenes().Load("GameScene 1");
    device.RunFrames(1);
    EXPECT_EQ(Wallet(), before + coins);
    device.RunSeconds(4);
    EXPECT_EQ(Wallet(), before + coins);
}

// Back from the chest room the page counts up what was earned again, paying nothing more.
TEST_F(LevelCompleteTest, BackFromTheChestRoomNothingIsPaidOrStoredAgain) {
    double t0 = CompleteWithKey(5);
    RunUntil(t0, 6);
    int wallet = Wallet(), score = GameManager::Score, coins = GameManager::coinsCollected;
    EXPECT_EQ(GameManager::completesForChest, 0) << "cleared after a boss level";
    // Cleared on purpose: if coming back stored the score again, this would no longer be 0 at the
    // end.
    prefs().SetInt(GameEnums::bestScore, 0);
    handler().ShowPage(0);
    device.RunSeconds(1);
    manager().StartRoutine(manager().ShowLCUIFromChest());
    RunUntil(Now(), 0.15);
    EXPECT_TRUE(PageUp());
    // This way in shows the boss button after level 5, whereas completing level 5 keeps it down.
    EXPECT_TRUE(handler().bossLvlBtn->activeSelf());
    device.RunSeconds(5);
    EXPECT_EQ(Wallet(), wallet);
    EXPECT_EQ(GameManager::Score, score);
    EXPECT_EQ(Label(1), std::to_string(score));
    EXPECT_EQ(Label(2), std::to_string(coins));
    EXPECT_EQ(prefs().GetInt(GameEnums::bestScore, 0), 0);
}

TEST_F(LevelCompleteTest, TheStarsLightHalfASecondApartAndStayOffOnceHidden) {
    auto lit = [&] {
        int n = 0;
        // A star counts as lit when its object is active and its animator is enabled; one of the
        // two is not enough.
        for (auto& star : handler().starAnimators) n += star->object().activeSelf() && star->enabled() ? 1 : 0;
        return n;
    };
    double t0 = CompleteWithKey(1);
    for (int star = 0; star < 3; ++star) {
        // Star i lights 1.5 + 0.5 * i seconds after the page, so at 1.5, 2 and 2.5 s; the samples
        // lie 0.05 s before and 0.02 s after each.
        RunUntil(t0, 0.3 + 1.45 + 0.5 * star);
        EXPECT_EQ(lit(), star) << star;
        RunUntil(t0, 0.3 + 1.52 + 0.5 * star);
        EXPECT_EQ(lit(), star + 1) << star;
    }
    handler().HideStars();
    EXPECT_EQ(lit(), 0);
    GameManager::totalCompletes = 0;
    t0 = CompleteWithKey(2);
    // The third star would have been lit by 2.8 s (0.3 + 2.5), so at 4 s none can still be waiting
    // for its turn.
    RunUntil(t0, 4);
    EXPECT_EQ(lit(), 0) << "no stars for the rest of the run";
}

TEST_F(LevelCompleteTest, TheLevelKeyOnlyWorksWithTheDevelopmentKeys) {
    developmentKeys = false;
    double t0 = CompleteWithKey(1);
    // One second is well past the 0.3 s the page would need, so its absence is not a matter of
    // sampling too early.
    RunUntil(t0, 1);
    EXPECT_FALSE(GameManager::isPause);
    EXPECT_FALSE(PageUp());
    EXPECT_EQ(GameManager::totalCompletes, 0);
}

}  // namespace
