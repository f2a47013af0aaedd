/*
 * Exercises the garage as reached from a running level: browsing vehicles, unlocking one with a
 * rewarded video, earning coins, choosing a vehicle, and leaving by the back, close or store
 * button. The fixture opens the garage with clicks, and the tests then steer the local video: they
 * finish it, close it early or make its load fail. Results are read from the garage's single
 * instance, the saved prefs and the coin wallet. A reward must reach only the offer that asked for
 * it, so the tests of an unpaid unlock follow it with a second video for coins.
 */
#include <gtest/gtest.h>

#include "economy/game_enums.h"
#include "economy/prefs_codec.h"
#include "economy/store_manager.h"
#include "economy/upgrade_handler.h"
#include "flow/game_manager.h"
#include "platform/store/prefs_service.h"
#include "game_flow_fixture.h"
#include "platform/render/camera.h"
#include "puzzle/drive_car_on_complete.h"
#include "platform/ui/button.h"
#include "services/ad_manager.h"

namespace {

using BaseGame::UpgradeHandler;

// The garage opened from the in-game page's vehicle button, on level 1.
class GarageInGame : public testing_support::GameFlowTest {
protected:
    // A fatal assertion leaves only this helper, not the calling test, so when the garage fails to
    // open, the later failures follow from this one.
    void OpenGarage() {
        BootIntoGame();
        ClickNamed("Vehicle");
        device.RunSeconds(1);
        ASSERT_TRUE(PageUp(3));
    }
    void Show(int vehicle) {
        ClickNamed("Vehicle " + std::to_string(vehicle));
        device.RunFrames(2);
    }
    // Shows vehicle 13 and asks for its video.
    void AskForTheVideo() {
        OpenGarage();
        Show(13);
        ClickNamed("Video unlock");
        device.RunFrames(2);
    }
    // The saved list may be shorter than the vehicle's number: {true} covers vehicle 0 alone.
    // Anything past its end counts as locked.
    static bool Unlocked(int vehicle) {
        auto flags = PrefsCodec::GetBoolArray(GameEnums::charactersBought);
        return static_cast<std::size_t>(vehicle) < flags.size() && flags[static_cast<std::size_t>(vehicle)];
    }
    // UGPage is true while a vehicle's video is pending. It has to be cleared when that video pays
    // nothing, and the coin video below then shows that no claim on vehicle 13 was left behind.
    void ExpectNothingPaidNowOrLater() {
        EXPECT_FALSE(garage().UGPage);
        EXPECT_FALSE(Unlocked(13));
        EXPECT_FALSE(SelectShown());
        // A later video for another offer pays nothing of this one.
        AdManager* ads = AdManager::Instance();
        // The earlier video was used up or never loaded, so another has to be requested before the
        // coin offer can be made.
        ads->RequestRewarded();
        device.RunFrames(2);
        ASSERT_TRUE(ads->OfferVideo(AdManager::Offer::Coins));
        video->FinishShowing();
        device.RunFrames(3);
        EXPECT_FALSE(Unlocked(13));
    }
    UpgradeHandler& garage() const { return *UpgradeHandler::Instance; }
    // A button that is active itself but sits under a hidden parent does not count as shown.
    bool SelectShown() const { return garage().selectBtn->activeInHierarchy(); }
};

// Opened from the in-game page, the back arrow returns there and play goes on.
TEST_F(GarageInGame, TheBackArrowReturnsToTheInGamePage) {
    OpenGarage();
    ClickNamed("Back");
    device.RunSeconds(2);
    EXPECT_TRUE(PageUp(0));
    EXPECT_FALSE(PageUp(3));
    EXPECT_FALSE(PageUp(4)) << "not the settings page";
    EXPECT_TRUE(BaseGame::GameManager::gameActive);
    EXPECT_FALSE(BaseGame::GameManager::isPause);
}

// Page 3 also carries the continue offer made after a failed level, so opening it as the garage
// must leave that part hidden. The main camera is compared by address with the showroom's own eye.
TEST_F(GarageInGame, TheShowroomCameraDrawsWhileTheGarageIsUpAndThePageStopsPlay) {
    OpenGarage();
    EXPECT_FALSE(controller().pages[3]->FindChild("Offer")->activeSelf());
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_EQ(&engine::Camera::Main()->object(), garage().upgradeCamera->FindChild("Eye"));
    EXPECT_FALSE(controller().pages[3]->FindChild("Veil")->activeSelf());
    EXPECT_TRUE(BaseGame::GameManager::isPause);
}

TEST_F(GarageInGame, AVideoWatchedToTheEndUnlocksTheVehicleOnShow) {
    AskForTheVideo();
    ASSERT_TRUE(video->isShowing());
    EXPECT_TRUE(garage().UGPage);
    // The test hangs its own VideoBtn under vehicle 13, to see that the unlock switches it off.
    auto& videoButton = engine.CreateObject("VideoBtn", garage().upgrades[13].get());
    video->FinishShowing();
    device.RunFrames(3);
    EXPECT_TRUE(Unlocked(13));
    EXPECT_FALSE(garage().UGPage);
    EXPECT_TRUE(SelectShown());
    EXPECT_FALSE(videoButton.activeSelf());
}

TEST_F(GarageInGame, AVideoClosedEarlyUnlocksNothingNowOrLater) {
    AskForTheVideo();
    ASSERT_TRUE(video->isShowing());
    device.RunSeconds(1);
    // Closes the video through its on-screen control, as a player would, rather than by calling
    // CloseEarly.
    Click(*engine.Find("Rewarded video")->FindChild("Screen/Close"));
    device.RunFrames(2);
    ExpectNothingPaidNowOrLater();
}

TEST_F(GarageInGame, WithNoVideoLoadedNothingIsShownAndNothingIsLeftPending) {
    // This has to come before the garage is opened: the ad service asks for a video while booting,
    // and that is the load meant to fail.
    video->FailNextLoad(engine::AdLoadError::NoFill);
    AskForTheVideo();
    EXPECT_FALSE(video->isShowing());
    ExpectNothingPaidNowOrLater();
}

TEST_F(GarageInGame, TheSelectedVehicleDrivesTheRestartedLevel) {
    // Unlocking before the boot makes the garage open on vehicle 4, so Select can be pressed
    // without browsing.
    UpgradeHandler::UnlockCar(4);
    OpenGarage();
    EXPECT_EQ(UpgradeHandler::selectedUpgrade, 4) << "the garage opens on the highest unlocked vehicle";
    ClickNamed("Select");
    RunThroughReload("GameScene 1");
    device.RunFrames(2);
    EXPECT_EQ(UpgradeHandler::selectedCar, 4);
    auto* car = engine.FindObjectOfType<DriveCarOnComplete>();
    ASSERT_NE(car, nullptr);
    // Exactly one skin may be on: the check fails if 4 is off, and also if any other skin is on
    // beside it.
    for (std::size_t i = 0; i < car->carSkins.size(); ++i) EXPECT_EQ(car->carSkins[i]->activeSelf(), i == 4) << i;
}

// Each press of the coin button plays a video: only one watched to the end pays, 1000, then
// 2000, then 3000; the third press that plays one disables the button.
TEST_F(GarageInGame, TheCoinButtonPaysOnlyForAVideoWatchedToTheEndAndTakesThreePressesThatPlayOne) {
    OpenGarage();
    const int before = StoreManager::GetCoins();
    auto press = [this] {
        ClickNamed("Free coins");
        device.RunFrames(2);
    };
    // Arming a failure and asking again leaves no video ready, although one was requested during
    // the boot.
    video->FailNextLoad(engine::AdLoadError::NoFill);
    AdManager::Instance()->RequestRewarded();
    device.RunFrames(2);
    press();
    EXPECT_FALSE(video->isShowing());
    EXPECT_EQ(garage().coinPresses(), 0) << "a press with no video to show is not counted";
    AdManager::Instance()->RequestRewarded();
    device.RunFrames(2);
    press();
    ASSERT_TRUE(video->isShowing());
    video->CloseEarly();
    device.RunFrames(3);
    EXPECT_EQ(StoreManager::GetCoins(), before) << "closed early pays nothing";
    for (int amount : {1000, 2000}) {
        // The test makes no request here: the service has to load the next video by itself after
        // each showing.
        ASSERT_TRUE(device.RunUntil([this] { return video->IsLoaded(); }, 60));
        int wallet = StoreManager::GetCoins();
        press();
        ASSERT_TRUE(video->isShowing());
        EXPECT_EQ(StoreManager::GetCoins(), wallet) << "nothing before the end";
        video->FinishShowing();
        device.RunFrames(3);
        EXPECT_EQ(StoreManager::GetCoins(), wallet + amount);
    }
    // The video closed early used up the first of the three counted presses without raising the
    // amount. The other two paid 1000 and 2000, so the label has moved on to 3000 although the
    // button is now disabled.
    EXPECT_EQ(garage().videoRewardCoinsTxt->text, "3000");
    EXPECT_FALSE(engine.Find("Free coins")->GetComponent<engine::Button>()->interactable);
}

// The coins are in the wallet at the reward: leaving the garage at once keeps them.
TEST_F(GarageInGame, CoinsOfAWatchedVideoAreKeptWhenTheGarageClosesAtOnce) {
    OpenGarage();
    const int before = StoreManager::GetCoins();
    ClickNamed("Free coins");
    device.RunFrames(2);
    ASSERT_TRUE(video->isShowing());
    video->FinishShowing();
    // Only two frames pass between the reward and the closing click. The exact sum after the
    // reload shows that the coins were neither lost nor paid twice.
    device.RunFrames(2);
    ClickNamed("Close");
    RunThroughReload("GameScene 1");
    device.RunSeconds(3);
    EXPECT_EQ(StoreManager::GetCoins(), before + 1000);
}

// The chosen vehicle outlives the run; one saved but no longer unlocked drives as vehicle 0.
TEST_F(GarageInGame, TheChosenVehicleIsSavedAndDrivesAgainAfterARestart) {
    UpgradeHandler::UnlockCar(4);
    OpenGarage();
    ClickNamed("Select");
    RunThroughReload("GameScene 1");
    EXPECT_EQ(engine::CurrentPrefs().GetInt(UpgradeHandler::kSelectedCarKey), 4);
    // The order matters: the second round overwrites the unlock list that the first one needs.
    for (bool stillUnlocked : {true, false}) {
        SCOPED_TRACE(stillUnlocked);
        // Leaves only vehicle 0 unlocked while the saved choice is still 4, so the boot has to
        // check one against the other.
        if (!stillUnlocked) PrefsCodec::SetBoolArray(GameEnums::charactersBought, {true});
        // A static outlives Boot within one test process. Clearing it stands in for a new run, so
        // a 4 found afterwards must have come from the prefs.
        UpgradeHandler::selectedCar = 0;
        Boot();
        EXPECT_EQ(UpgradeHandler::selectedCar, stillUnlocked ? 4 : 0);
    }
}

// The store is opened from page 3, yet the page remembered for the way back is 5, the pause page.
TEST_F(GarageInGame, TheStoreButtonOpensTheStorePageThatReturnsToThePausePage) {
    OpenGarage();
    ClickNamed("Store");
    device.RunSeconds(1);
    EXPECT_TRUE(PageUp(6));
    EXPECT_EQ(controller().pageBeforeStore, 5);
}

}  // namespace
