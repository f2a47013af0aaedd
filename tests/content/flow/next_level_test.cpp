/*
 * Checks where the Next button leads from the level-complete page, and how resetting progress and
 * closing the store behave. The fixtures store a level, boot into the game and click by object
 * name, so saved progress has to be set before the boot. From there Next either reloads the scene,
 * carries on in place behind the vehicle selection, or stops at the coming-soon popup. The tests
 * tell these apart by the saved progress, the static level counters and the recorded list of scene
 * loads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/game_manager.h"
#include "game_flow_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ad_manager.h"

namespace {

using testing_support::GameFlowTest;
using NextLevelTest = GameFlowTest;

// Plays from the stored level: the level-complete page is up with its Next button ready.
class AtLevelComplete : public GameFlowTest {
protected:
    void StartAt(int level) {
        StoreProgress(level);
        BootIntoGame();
        // The boot must have picked up the stored level, or the before-and-after numbers of the
        // tests would mean nothing.
        ASSERT_EQ(LevelSelectionHandler::currentLevel, level);
        controller().ShowPage(2);
        device.RunSeconds(3);
    }
    // Runs a single frame, so the caller chooses what to wait for: a reload, or a few frames in
    // the same scene.
    void PressNext() {
        ClickNamed("Next");
        device.RunFrames(1);
    }
};

TEST_F(AtLevelComplete, NextStoresTheNextLevelAndTheReloadedScenePlaysIt) {
    StartAt(1);
    PressNext();
    RunThroughReload("GameScene 1");
    EXPECT_EQ(StoredProgress(), 2);
    EXPECT_EQ(LevelSelectionHandler::unlockedLevels, 2);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 2);
    EXPECT_TRUE(PageUp(0));
}

// The full bar that brings up page 3 after level 3 must not do so here: 10 goes to 11 and 15 to 16
// through a reload. Each round stores its own level and boots again.
TEST_F(AtLevelComplete, AfterTheBonusLevelsNextReloadsEvenWithTheVehicleBarFull) {
    for (int level : {10, 15}) {
        StartAt(level);
        controller().fishProgressBar->SetFillAmount(1);
        PressNext();
        RunThroughReload("GameScene 1");
        EXPECT_EQ(StoredProgress(), level + 1);
        EXPECT_EQ(LevelSelectionHandler::currentLevel, level + 1);
        EXPECT_FALSE(PageUp(3)) << level;
    }
}

TEST_F(AtLevelComplete, AfterAVehicleUnlockNextShowsTheSelectionAndStartsTheLevelInPlace) {
    StartAt(3);
    controller().fishProgressBar->SetFillAmount(1);
    // Counted after the boot, so that only loads caused by Next can change it.
    std::size_t loadsBefore = loads.size();
    PressNext();
    device.RunFrames(3);
    EXPECT_EQ(loads.size(), loadsBefore) << "no reload on the vehicle path";
    EXPECT_TRUE(PageUp(3));
    EXPECT_TRUE(controller().pages[3]->FindChild("Vehicle selection")->activeSelf());
    EXPECT_FALSE(controller().pages[3]->FindChild("Offer")->activeSelf());
    EXPECT_EQ(StoredProgress(), 4);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 4);
    // A second Next while the selection is up neither stores again nor moves on.
    controller().NextLevel();
    device.RunFrames(3);
    EXPECT_EQ(StoredProgress(), 4);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 4);
    EXPECT_EQ(loads.size(), loadsBefore);
}

TEST_F(AtLevelComplete, OnTheLastLevelNextShowsComingSoonAndStoresNothing) {
    StartAt(100);
    PressNext();
    device.RunFrames(5);
    EXPECT_TRUE(controller().comingSoonPopup->activeSelf());
    EXPECT_EQ(StoredProgress(), 100);
    EXPECT_EQ(engine.scenes().activeName(), "GameScene 1");
    // A reload would end in a scene of the same name, so the name alone does not prove that none
    // was started.
    EXPECT_FALSE(engine.scenes().loadPending());
    ClickNamed("Coming soon");
    RunUntilScene("Menu");
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
}

TEST_F(AtLevelComplete, NextHidesTheMiniAdAndMovesItsButtonOn) {
    StartAt(2);
    AdManager* ads = AdManager::Instance();
    const int before = ads->adnum;
    ads->Callminiad();
    EXPECT_TRUE(ads->Miniad->activeSelf());
    controller().NextLevel();
    EXPECT_FALSE(ads->Miniad->activeSelf());
    // The number cycles through 1 to 3: 1 becomes 2, 2 becomes 3, and 3 goes back to 1.
    EXPECT_EQ(ads->adnum, before % 3 + 1);
}

// On level 7, reset pressed on the settings page over the paused game: the question is up.
class AtTheResetQuestion : public GameFlowTest {
protected:
    void SetUp() override {
        StoreProgress(7);
        BootIntoGame();
        ClickNamed("Pause");
        device.RunFrames(2);
        ClickNamed("Settings");
        device.RunFrames(2);
        ClickNamed("Reset");
        device.RunFrames(2);
    }
};

TEST_F(AtTheResetQuestion, YesStartsAgainAtLevelOneEvenFromAPausedSettingsPage) {
    ClickNamed("Confirm reset");
    RunThroughReload("GameScene 1");
    EXPECT_EQ(StoredProgress(), 1);
    // The pause must not outlive the reload, or the new level would start with its time stopped.
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    device.RunSeconds(1.5f);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 1);
    EXPECT_TRUE(BaseGame::GameManager::gameActive);
}

// Reset asks first; its no keeps everything as it was, and the page's other buttons wait for
// the answer.
TEST_F(AtTheResetQuestion, ItAsksFirstAndNoKeepsTheProgress) {
    // The reference stays usable after the answer because No only hides the question and the scene
    // is not reloaded.
    const engine::SceneObject& question = Shown("Reset question");
    ASSERT_TRUE(question.activeInHierarchy());
    EXPECT_EQ(question.FindChild("Panel")->FindChild("Text")->GetComponent<engine::Text>()->text, "Reset all progress?");
    ClickNamed("Close");
    device.RunFrames(2);
    EXPECT_TRUE(PageUp(4)) << "the question covers the page";
    ClickNamed("Keep progress");
    device.RunSeconds(1);
    EXPECT_FALSE(question.activeInHierarchy());
    EXPECT_EQ(StoredProgress(), 7);
    EXPECT_EQ(loads.back(), "GameScene 1");
    // The one load is the boot's own; a reload would leave the same name last in the list, so the
    // count decides.
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "GameScene 1"), 1) << "no reload";
    EXPECT_TRUE(PageUp(4));
}

// The close without a store open comes first, before any OpenStore call has given a page to return
// to, and lands on page 5.
TEST_F(NextLevelTest, TheStoreReturnsToThePageItWasOpenedFromOrElseThePausePage) {
    BootIntoGame();
    controller().CloseStore();
    device.RunFrames(2);
    EXPECT_TRUE(PageUp(5));
    controller().OpenStore(2);
    device.RunFrames(2);
    EXPECT_TRUE(PageUp(6));
    controller().CloseStore();
    device.RunFrames(2);
    EXPECT_TRUE(PageUp(2));
}

}  // namespace
