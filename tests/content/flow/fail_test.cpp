/*
 * Plays through the ways a level is given up, paused and left: the give-up control, the timed
 * continue offer, the level-failed page with its payout, and the roads back to the menu or into a
 * reloaded game scene. The tests click widgets by name or call the controller, run the device for
 * set frames or seconds, then read which page is up. They also read static state such as
 * GameManager::isPause and Score, which belongs to no scene, so the payout test resets what it
 * depends on before each boot.
 */
#include <gtest/gtest.h>

#include <climits>

#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "flow/game_manager.h"
#include "game_flow_fixture.h"
#include "platform/store/prefs_service.h"

namespace {

using BaseGame::GameManager;
using testing_support::GameFlowTest;

class FailTest : public GameFlowTest {
protected:
    // The give-up control of the pause page.
    void GiveUp() {
        ClickNamed("Pause");
        device.RunFrames(2);
        ClickNamed("Give up");
        device.RunFrames(2);
    }
};

// Walks four fails in one game scene: 1 and 3 go straight on with a passing notice, 2 accepts the
// offered continue, and 4 lets the offer run out. Retry then leads through the menu to a fresh
// start of level 3.
TEST_F(FailTest, TheGiveUpControlContinuesEveryOtherFailAndOffersTheContinueOnTheOthers) {
    StoreProgress(3);
    BootIntoGame();
    for (int fail = 1; fail <= 4; ++fail) {
        GiveUp();
        EXPECT_EQ(controller().totalFails, fail);
        EXPECT_FALSE(GameManager::isPause);
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
        if (fail % 2 == 1) {
            EXPECT_TRUE(PageUp(0)) << fail;
            EXPECT_FALSE(PageUp(3)) << fail;
            EXPECT_FALSE(PageUp(5)) << "nothing of the pause page lingers over the board";
            EXPECT_TRUE(controller().keepTryingInfo->activeSelf()) << "the player is told play goes on";
            // Nothing is clicked to dismiss the notice: it has to take itself down within this
            // time.
            device.RunSeconds(2.1f);
            EXPECT_FALSE(controller().keepTryingInfo->activeSelf());
            continue;
        }
        EXPECT_TRUE(PageUp(3)) << fail;
        EXPECT_FALSE(controller().keepTryingInfo->activeSelf());
        EXPECT_TRUE(controller().pages[3]->FindChild("Offer")->activeSelf());
        EXPECT_FALSE(controller().pages[3]->FindChild("Vehicle selection")->activeSelf());
        EXPECT_TRUE(controller().TryAgainTypes[0]->activeSelf());
        EXPECT_FALSE(controller().TryAgainTypes[1]->activeSelf());
        // The dial counts down from 5 while the offer stands.
        EXPECT_EQ(controller().timerTxt->text, "5");
        device.RunSeconds(2);
        EXPECT_EQ(controller().timerTxt->text, "3");
        EXPECT_TRUE(controller().continueBtn->object().activeInHierarchy());
        // The second fail accepts the offer with 3 still on the dial; a cleared startTimer shows
        // that accepting also ended the countdown.
        if (fail == 2) {
            ClickNamed("Continue");
            device.RunSeconds(2);
            EXPECT_TRUE(PageUp(0));
            EXPECT_FALSE(controller().startTimer);
            continue;
        }
        // Left to run out, the offer gives way to the level-failed page.
        device.RunSeconds(4.5f);
        // About 6.5 seconds after the offer appeared its page is still up, although the dial
        // started from 5; one second later page 1 has replaced it.
        EXPECT_TRUE(PageUp(3));
        device.RunSeconds(1);
        EXPECT_TRUE(PageUp(1));
        EXPECT_FALSE(controller().startTimer);
    }
    device.RunSeconds(2.5f);
    EXPECT_TRUE(PageUp(1));
    EXPECT_FALSE(PageUp(3));
    EXPECT_TRUE(controller().skipLevel->activeSelf()) << "from the third fail on level 3";
    ClickNamed("Retry");
    RunUntilScene("Menu");
    // Retry does not restart the level directly: it loads the menu with its start page set to the
    // levels page, and the Start button there opens the game.
    EXPECT_EQ(BaseGame::UIHandlerBase::StartPageIndex, 5);
    device.RunSeconds(1.5f);
    EXPECT_NE(engine.Find("Page 5 Levels"), nullptr);
    ClickNamed("Start");
    RunUntilScene("GameScene 1");
    // The new game scene counts fails from zero, while the chosen level is kept.
    EXPECT_EQ(controller().totalFails, 0);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 3);
    EXPECT_TRUE(PageUp(0)) << "the game opens on its in-game page";
    EXPECT_FALSE(PageUp(5));
}

// The failed page shows twice the last score and pays the score itself, the same on every
// showing: the doubling is never stored back, so it cannot grow or overflow.
TEST_F(FailTest, TheFailedPagePaysTheLastScoreOnEveryShowingWithoutGrowing) {
    struct Case {
        int score;
        const char* shown;
        int paid;
    };
    // A score of 75 shows 150 and pays 75. Doubling 2000000000 would give 4000000000, beyond an
    // int, so the shown figure stops at 2147483647 and the payment is half of that, rounded down:
    // 1073741823.
    for (Case c : {Case{0, "0", 0}, Case{75, "150", 75}, Case{2000000000, "2147483647", 1073741823}}) {
        // Prefs and statics carry over from one case to the next, so the wallet is cleared in both
        // places.
        engine::CurrentPrefs().SetInt(GameEnums::totalCoins, 0);
        engine::CurrentPrefs().SetInt(GameEnums::bestScore, 0);
        StoreManager::totalCoins = 0;
        GameManager::Score = c.score;
        BootIntoGame();
        for (int showing = 1; showing <= 3; ++showing) {
            controller().ExitGame();
            device.RunSeconds(3);
            EXPECT_TRUE(PageUp(1));
            EXPECT_EQ(controller().textfields[4]->text, c.shown) << c.score;
            EXPECT_EQ(controller().textfields[5]->text, std::to_string(c.paid)) << c.score;
            // Each showing pays again, and the wallet stops at INT_MAX: in the largest case two
            // showings give 2147483646, and a third would give 3221225469. The product is taken in
            // long long so that the expectation itself cannot overflow.
            EXPECT_EQ(StoreManager::GetCoins(), std::min<long long>(1LL * c.paid * showing, INT_MAX)) << c.score;
            EXPECT_EQ(GameManager::Score, c.score);
        }
        // The best score records the doubled figure shown on the page, 150 for a score of 75.
        EXPECT_EQ(engine::CurrentPrefs().GetInt(GameEnums::bestScore, 0), std::stoi(c.shown));
    }
}

// The level start's curtain comes down on game time: a pause during it must not leave it over
// the pause page.
TEST_F(FailTest, PausingWhileTheCurtainIsUpStillLetsThePlayerResume) {
    Boot();
    device.RunSeconds(1.5f);
    ClickNamed("Start");
    RunUntilScene("GameScene 1");
    device.RunSeconds(1);
    // Guards the premise: with the curtain already gone, the checks after the pause would prove
    // nothing.
    ASSERT_TRUE(controller().fadeAnimator->object().activeSelf());
    controller().PauseGame();
    device.RunFrames(2);
    EXPECT_FALSE(controller().fadeAnimator->object().activeSelf());
    ClickNamed("Resume");
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(GameManager::isPause);
}

// The time scale belongs to the engine, not to a scene. A load from a paused page must set it back
// to 1, or the curtain, which runs on game time, would never come down.
TEST_F(FailTest, AGameSceneLoadedFromAPausedPageStartsItsLevel) {
    BootIntoGame();
    controller().PauseGame();
    device.RunFrames(2);
    controller().CloseFishSelection();
    RunThroughReload("GameScene 1");
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    device.RunSeconds(2.5f);
    EXPECT_TRUE(GameManager::gameActive);
    EXPECT_FALSE(controller().fadeAnimator->object().activeSelf());
}

TEST_F(FailTest, GoMenuOpensTheMenuOnItsFirstPageAndTakesTheLoadingOverlayDown) {
    BootIntoGame();
    auto* overlay = engine.Find("LoadingPage");
    ASSERT_NE(overlay, nullptr);
    // The menu's new overlay has the same name as the old one, so a search by name cannot tell
    // them apart. The life reference can still be asked about the old object after it has been
    // destroyed.
    engine::LifeRef old = overlay->life();
    ClickNamed("Pause");
    device.RunFrames(2);
    ClickNamed("Home");
    RunUntilScene("Menu");
    EXPECT_EQ(BaseGame::UIHandlerBase::StartPageIndex, 0);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(old->alive);
    EXPECT_NE(engine.Find("LoadingPage"), nullptr) << "the menu brings its own";
    device.RunSeconds(1.5f);
    EXPECT_TRUE(engine.Find("Page 0 Start")->activeSelf());
}

}  // namespace
