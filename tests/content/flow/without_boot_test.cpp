/*
 * Runs the game flow with and without the ad service. One test loads a game scene directly, so
 * AdManager::Instance() stays null while a level is skipped, a page shown and the scene reloaded.
 * The others call Boot() first and then work on the ad manager through that pointer, changing its
 * fields between calls.
 */
#include <gtest/gtest.h>

#include "game_flow_fixture.h"
#include "services/ad_manager.h"

namespace {

using testing_support::GameFlowTest;

// A game scene started on its own, as in a level designer's run or a test: no ad service, so
// no videos, and nothing that asks for one breaks.
TEST_F(GameFlowTest, WithoutTheBootSceneTheGameRunsWithNoVideosAndNoCrash) {
    // Boot() is not called here, which is what leaves the ad manager absent for the whole test.
    engine.scenes().LoadNow(engine.scenes().IndexOf("GameScene 1"));
    device.RunSeconds(2.5f);
    EXPECT_EQ(AdManager::Instance(), nullptr);
    controller().SkipLevel();
    device.RunFrames(3);
    EXPECT_FALSE(controller().lcskipbtn);
    EXPECT_FALSE(video->isShowing());
    controller().ShowPage(2);
    device.RunSeconds(3);
    ClickNamed("Next");
    RunThroughReload("GameScene 1");
    EXPECT_EQ(StoredProgress(), 2);
}

TEST_F(GameFlowTest, TheMiniAdPanelFollowsItsSwitchAndCyclesItsButtons) {
    Boot();
    AdManager& ads = *AdManager::Instance();
    engine::SceneObject* buttons[] = {ads.MiniadButton1.get(), ads.MiniadButton2.get(), ads.MiniadButton3.get()};
    // The last two rounds prove the wrap: after button 3 the fourth call shows button 1 again.
    for (int shown : {1, 2, 3, 1, 2}) {
        ads.Callminiad();
        EXPECT_TRUE(ads.Miniad->activeSelf());
        for (int b = 0; b < 3; ++b) EXPECT_EQ(buttons[b]->activeSelf(), b + 1 == shown) << shown;
        ads.Hideminiad();
        EXPECT_FALSE(ads.Miniad->activeSelf());
    }
    // Zero and an empty setting both keep the panel closed.
    for (const char* off : {"0", ""}) {
        ads.miniadnum = off;
        ads.Callminiad();
        EXPECT_FALSE(ads.Miniad->activeSelf()) << off;
    }
}

TEST_F(GameFlowTest, WithTestModeOffTheRequestsCarryNoTestDevices) {
    Boot();
    AdManager& ads = *AdManager::Instance();
    ads._testMode = false;
    ASSERT_TRUE(ads.ShowRewarded());
    EXPECT_TRUE(video->lastRequest().testDevices.empty()) << "the next video was asked for at once";
}

}  // namespace
