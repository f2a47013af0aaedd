#include <gtest/gtest.h>

#include "game_flow_fixture.h"
#include "platform/ui/text.h"
#include "services/ad_manager.h"

namespace {

using testing_support::GameFlowTest;

// Level 5 in play; the skip button of the level-failed page is pressed.
class SkipForVideo : public GameFlowTest {
protected:
    void SkipOnTheFailedPage() {
        StoreProgress(5);
        BootIntoGame();
        controller().ExitGame();
        device.RunSeconds(2);
        controller().skipLevel->SetActive(true);
        device.RunSeconds(1);
        Click(*controller().skipLevel);
        device.RunFrames(2);
    }
    engine::SceneObject& VideoClose() const { return *engine.Find("Rewarded video")->FindChild("Screen/Close"); }
};

TEST_F(SkipForVideo, AVideoWatchedToTheEndSkipsTheLevelAfterTheNotice) {
    SkipOnTheFailedPage();
    ASSERT_TRUE(video->isShowing());
    EXPECT_TRUE(engine.Find("Rewarded video")->FindChild("Screen")->activeSelf()) << "the player sees the video";
    EXPECT_TRUE(controller().lcskipbtn);
    auto& seconds = *engine.Find("Seconds left")->GetComponent<engine::Text>();
    auto& car = *engine.Find("Car");
    EXPECT_EQ(seconds.text, "5");
    const float carAt = car.localPosition().x;
    // The clip runs its full length in real time, even with the game paused, then pays.
    engine.time().SetTimeScale(0);
    device.RunSeconds(2.05f);
    EXPECT_EQ(seconds.text, "3");
    EXPECT_NE(car.localPosition().x, carAt);
    device.RunSeconds(3.05f);
    engine.time().SetTimeScale(1);
    EXPECT_FALSE(video->isShowing());
    EXPECT_FALSE(controller().lcskipbtn);
    device.RunFrames(1);
    EXPECT_TRUE(controller().lvlSkippedInfo->activeSelf());
    EXPECT_EQ(StoredProgress(), 6);
    RunThroughReload("GameScene 1");
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 6);
}

// Closed early, the skip is not paid, and a later video from another button pays nothing of it.
TEST_F(SkipForVideo, AVideoClosedEarlyPaysNothingNowOrLater) {
    SkipOnTheFailedPage();
    ASSERT_TRUE(video->isShowing());
    device.RunSeconds(1);
    Click(VideoClose());
    device.RunFrames(2);
    EXPECT_FALSE(video->isShowing());
    EXPECT_FALSE(controller().lcskipbtn);
    // The mini-ad panel's button shows a video without an offer of its own.
    AdManager* ads = AdManager::Instance();
    ads->Callminiad();
    device.RunFrames(1);
    ClickNamed("Mini ad button " + std::to_string(ads->adnum));
    ASSERT_TRUE(video->isShowing());
    video->FinishShowing();
    device.RunSeconds(3);
    EXPECT_FALSE(ads->skiplevel);
    EXPECT_EQ(StoredProgress(), 5);
    EXPECT_EQ(engine.scenes().activeName(), "GameScene 1");
    EXPECT_FALSE(controller().lvlSkippedInfo->activeSelf());
}

TEST_F(SkipForVideo, WithNoVideoLoadedNothingIsShownAndNothingIsLeftPending) {
    video->FailNextLoad(engine::AdLoadError::NoFill);
    SkipOnTheFailedPage();
    EXPECT_FALSE(video->isShowing());
    EXPECT_FALSE(engine.Find("Rewarded video")->FindChild("Screen")->activeSelf());
    EXPECT_FALSE(controller().lcskipbtn);
    device.RunSeconds(3);
    EXPECT_EQ(StoredProgress(), 5);
}

// One reward pays every offer that is pending, in the offer order, each once.
TEST_F(SkipForVideo, OneRewardPaysEveryPendingOfferInOrder) {
    std::vector<std::string> paid;
    bool coins = false;
    bool keys = false;
    AdManager::RegisterOffer(AdManager::Offer::Keys, {[&] { return &keys; }, [&] { paid.push_back("keys"); }});
    AdManager::RegisterOffer(AdManager::Offer::Coins, {[&] { return &coins; }, [&] { paid.push_back("coins"); }});
    Boot();
    AdManager* ads = AdManager::Instance();
    ASSERT_TRUE(ads->OfferVideo(AdManager::Offer::Keys));
    EXPECT_TRUE(keys);
    coins = true;
    video->FinishShowing();
    device.RunFrames(2);
    EXPECT_EQ(paid, (std::vector<std::string>{"coins", "keys"}));
    EXPECT_FALSE(coins);
    EXPECT_FALSE(keys);
    device.RunFrames(2);
    ASSERT_TRUE(ads->ShowRewarded());
    video->FinishShowing();
    device.RunFrames(2);
    EXPECT_EQ(paid.size(), 2u) << "a paid flag pays once";
    // The handlers reach this test's locals.
    AdManager::RegisterOffer(AdManager::Offer::Keys, {});
    AdManager::RegisterOffer(AdManager::Offer::Coins, {});
}

}  // namespace
