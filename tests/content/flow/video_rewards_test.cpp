/*
 * Follows rewarded videos from the press of a button to what they pay: coins on the store page,
 * coins from the mini-ad panel and keys in the chest room. A case brings up the offer, presses it,
 * and then lets the video finish or closes it early; for a video that is not there, the load is
 * made to fail before the boot. The store and chest room offers raise a flag, watchcoins or
 * getkeys, which has to fall again however the video ends, or a later video would pay for it.
 * Rewards arrive some frames after the video ends, so the device is run before results are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ui/page_frame.h"
#include "economy/chest_handler.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "economy/watch_video_coins.h"
#include "game_flow_fixture.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ad_manager.h"

namespace {

using testing_support::GameFlowTest;
constexpr int kStorePage = 6;

// The first level in play, with the store page's coins video and the chest room's keys video
// one click away.
class VideoRewards : public GameFlowTest {
protected:
    void Open(int page) {
        controller().ShowPage(page);
        device.RunSeconds(2);
    }
    engine::SceneObject& Page(int i) const { return *controller().pages.at(static_cast<std::size_t>(i)); }
    engine::SceneObject& VideoClose() const { return *engine.Find("Rewarded video")->FindChild("Screen/Close"); }
    // Copies of the hidden coin beside the template are coins in flight.
    int FlyingCoins() const {
        // The template is itself named Coin and is a child of this layer, but it is hidden, so the
        // activeSelf test keeps it out of the count.
        auto& layer = *Page(kStorePage).FindChild("Coin")->parent();
        int n = 0;
        for (std::size_t i = 0; i < layer.childCount(); ++i)
            n += layer.child(i).name() == "Coin" && layer.child(i).activeSelf();
        return n;
    }
    // What the store page's coin counter shows.
    std::string Counter() const { return Page(kStorePage).FindChild("Coins/Amount")->GetComponent<engine::Text>()->text; }
    static std::string Plus(int coins) { return "+" + std::to_string(coins); }
    // From the in-game page, or paused, when `paused`.
    void PressCoinsVideo(bool paused = false) {
        BootIntoGame();
        if (paused) {
            controller().PauseGame();
            device.RunSeconds(2);
        }
        Open(kStorePage);
        // Read after the page is open and before the click, so that a payment made by this video
        // shows as a difference.
        coinsBefore = StoreManager::GetCoins();
        auto& watch = *Page(kStorePage).FindChild("Coins video/Watch for coins");
        // The page's buttons take clicks once it has settled.
        ASSERT_TRUE(device.RunUntil([&watch] { return watch.GetComponent<engine::Button>()->IsInteractable(); }, 300));
        Click(watch);
        device.RunFrames(2);
    }

    ChestHandler& Room() const { return *Page(content::ui::kChestRoomPage).GetComponent<ChestHandler>(); }
    engine::SceneObject& KeysOffer() const { return *Room().watchVideoForKeys; }
    // Three chests of the turn, one a frame, and the turn's end.
    void OpenThreeChests() {
        // Chests 0 to 2 are used for later turns too, after the keys have been refilled. The final
        // 2.5 seconds cover the wait until the offer for more keys comes up, if there is one.
        device.RunSeconds(2);
        for (int i = 0; i < 3; ++i) {
            Click(*Room().chestGrid->FindChild("Chest " + std::to_string(i)));
            device.RunFrames(1);
        }
        device.RunSeconds(2.5f);
    }
    void EnterChestRoom() {
        BootIntoGame();
        // Stored before the room opens, so that it starts with the three keys that OpenThreeChests
        // spends.
        engine::CurrentPrefs().SetInt(GameEnums::keysCollected, 3);
        Open(content::ui::kChestRoomPage);
        OpenThreeChests();
    }
    void PressKeysVideo() {
        ASSERT_TRUE(KeysOffer().activeSelf());
        Click(*KeysOffer().FindChild("Watch"));
        device.RunFrames(2);
    }
    bool KeysFull() const {
        // A spent key is one shrunk to zero width, so one such key is enough to say the row is not
        // full.
        for (auto& key : Room().keys)
            if (key->object().localScale().x == 0) return false;
        return true;
    }

    // Expects PressCoinsVideo to have run, since that fills coinsBefore. The wallet is checked
    // twice: after the video that did not pay, and again after a later one that was watched in
    // full but belongs to no offer, which would pay the coins if the old request were still
    // pending.
    void ExpectNoVideoCoins() {
        EXPECT_FALSE(video->isShowing());
        EXPECT_FALSE(WatchVideoCoins::Instance->watchcoins);
        device.RunSeconds(3);
        EXPECT_EQ(StoreManager::GetCoins(), coinsBefore);
        // A later video shown for no offer pays none of the coins; a failed load is asked again.
        if (!video->IsLoaded()) AdManager::Instance()->RequestRewarded();
        // The condition itself shows the video: ShowRewarded is called again until it returns
        // true, which gives a fresh load time to finish.
        ASSERT_TRUE(device.RunUntil([] { return AdManager::Instance()->ShowRewarded(); }, 600));
        video->FinishShowing();
        device.RunSeconds(3);
        EXPECT_EQ(StoreManager::GetCoins(), coinsBefore);
    }
    void ExpectNoKeys() {
        EXPECT_FALSE(video->isShowing());
        EXPECT_FALSE(Room().getkeys);
        device.RunSeconds(2);
        EXPECT_FALSE(KeysFull());
        EXPECT_EQ(Room().totalVideoViews, 0);
        EXPECT_TRUE(KeysOffer().activeSelf()) << "the offer stays for another try";
    }

    int coinsBefore = 0;
};

TEST_F(VideoRewards, TheStoreCoinsVideoPaysAtTheRewardAndTheCounterShowsThemWhenTheFlyInLands) {
    PressCoinsVideo();
    ASSERT_TRUE(video->isShowing());
    EXPECT_TRUE(WatchVideoCoins::Instance->watchcoins);
    EXPECT_EQ(FlyingCoins(), 0);
    video->FinishShowing();
    ASSERT_TRUE(device.RunUntil([this] { return FlyingCoins() > 0; }, 5)) << "the reward starts the fly-in";
    EXPECT_FALSE(WatchVideoCoins::Instance->watchcoins);
    EXPECT_EQ(StoreManager::GetCoins(), coinsBefore + 1000) << "in the wallet at the reward";
    // The two waits bracket the landing: 1.9 seconds after the fly-in starts the counter still has
    // the old sum, and at 2.0 it has the new one.
    device.RunSeconds(1.9f);
    EXPECT_EQ(Counter(), Plus(coinsBefore)) << "not shown before the coins have landed";
    device.RunSeconds(0.1f);
    EXPECT_EQ(Counter(), Plus(coinsBefore + 1000));
    device.RunSeconds(3);
    EXPECT_EQ(StoreManager::GetCoins(), coinsBefore + 1000) << "paid once";
}

// Opened from the pause page the game's time stands still; the coins count in all the same.
TEST_F(VideoRewards, TheCoinsVideoTakenFromThePausePageCountsInOnTheStorePage) {
    PressCoinsVideo(true);
    ASSERT_EQ(engine.time().timeScale(), 0);
    ASSERT_TRUE(video->isShowing());
    video->FinishShowing();
    // Longer than the two seconds of the fly-in. If the coins flew on game time, which stands at
    // scale 0, the counter would still show the old sum.
    device.RunSeconds(2.5f);
    EXPECT_EQ(engine.time().timeScale(), 0) << "still paused";
    EXPECT_EQ(StoreManager::GetCoins(), coinsBefore + 1000);
    EXPECT_EQ(Counter(), Plus(coinsBefore + 1000));
}

// Neither a video closed early nor one that never loaded pays, now or with a later video.
TEST_F(VideoRewards, TheCoinsVideoClosedEarlyPaysNothingNowOrLater) {
    PressCoinsVideo();
    ASSERT_TRUE(video->isShowing());
    device.RunSeconds(1);
    Click(VideoClose());
    device.RunFrames(2);
    ExpectNoVideoCoins();
}

TEST_F(VideoRewards, TheCoinsVideoNotLoadedPaysNothingNowOrLater) {
    // Set before the boot inside PressCoinsVideo, so that it meets the load the button would
    // depend on.
    video->FailNextLoad(engine::AdLoadError::NoFill);
    PressCoinsVideo();
    ExpectNoVideoCoins();
}

// Each mini-ad button says what its video pays and pays it when watched to the end, not when
// closed early.
TEST_F(VideoRewards, AMiniAdButtonPaysTheCoinsItNamesForAVideoWatchedToTheEnd) {
    BootIntoGame();
    AdManager* ads = AdManager::Instance();
    // Early close first: the full watch that follows must then raise the wallet by one payment, so
    // coins left pending from the first round would show up.
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        ads->Callminiad();
        device.RunFrames(1);
        engine::SceneObject* button = nullptr;
        for (auto* slot : {&ads->MiniadButton1, &ads->MiniadButton2, &ads->MiniadButton3})
            if ((*slot)->activeSelf()) button = slot->get();
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->FindChild("Text")->GetComponent<engine::Text>()->text.find(std::to_string(ads->miniAdCoins)),
                  std::string::npos);
        const int before = StoreManager::GetCoins();
        // The second round needs another video loaded after the first has been used.
        ASSERT_TRUE(device.RunUntil([this] { return video->IsLoaded(); }, 60));
        Click(*button);
        device.RunFrames(2);
        ASSERT_TRUE(video->isShowing());
        if (watched)
            video->FinishShowing();
        else
            video->CloseEarly();
        device.RunFrames(3);
        EXPECT_EQ(StoreManager::GetCoins(), before + (watched ? ads->miniAdCoins : 0));
        ads->Hideminiad();
    }
}

TEST_F(VideoRewards, TheChestRoomHidesTheMiniAdPanel) {
    BootIntoGame();
    AdManager* ads = AdManager::Instance();
    ads->Callminiad();
    device.RunFrames(1);
    // Makes sure the panel was up, so that its absence later is the chest room's doing.
    ASSERT_TRUE(ads->Miniad->activeSelf());
    engine::CurrentPrefs().SetInt(GameEnums::keysCollected, 3);
    Open(content::ui::kChestRoomPage);
    EXPECT_FALSE(ads->Miniad->activeSelf());
}

TEST_F(VideoRewards, AWatchedKeysVideoRefillsTheKeysForAnotherTurn) {
    EnterChestRoom();
    EXPECT_FALSE(KeysFull());
    PressKeysVideo();
    ASSERT_TRUE(video->isShowing());
    EXPECT_TRUE(Room().getkeys);
    video->FinishShowing();
    device.RunFrames(3);
    EXPECT_FALSE(Room().getkeys);
    EXPECT_TRUE(KeysFull());
    EXPECT_FALSE(KeysOffer().activeSelf());
    EXPECT_EQ(Room().totalVideoViews, 1);
    // The new turn pays like the first.
    const int before = StoreManager::GetCoins();
    OpenThreeChests();
    EXPECT_GT(StoreManager::GetCoins(), before);
    EXPECT_TRUE(KeysOffer().activeSelf());
}

TEST_F(VideoRewards, AKeysVideoClosedEarlyGivesNoKeys) {
    EnterChestRoom();
    PressKeysVideo();
    ASSERT_TRUE(video->isShowing());
    Click(VideoClose());
    device.RunFrames(2);
    ExpectNoKeys();
}

TEST_F(VideoRewards, AKeysVideoNotLoadedGivesNoKeys) {
    video->FailNextLoad(engine::AdLoadError::NoFill);
    EnterChestRoom();
    PressKeysVideo();
    ExpectNoKeys();
}

// The last chest of a turn opened late is still waiting to pay when the first one's offer is
// taken: it pays in the next turn, but that turn's offer and back button wait for its own chests.
TEST_F(VideoRewards, AChestOfTheLastTurnPaysInTheNextButRaisesNeitherItsOfferNorTheWayBack) {
    BootIntoGame();
    engine::CurrentPrefs().SetInt(GameEnums::keysCollected, 3);
    Open(content::ui::kChestRoomPage);
    device.RunSeconds(2);
    auto chest = [this](int i) -> engine::SceneObject& { return *Room().chestGrid->FindChild("Chest " + std::to_string(i)); };
    auto open = [&](int i) {
        Click(chest(i));
        device.RunFrames(2);
    };
    open(0);
    open(1);
    // Puts the third chest 1.5 seconds behind the other two, so its end of turn is still due when
    // their offer comes up.
    device.RunSeconds(1.5f);
    open(2);
    ASSERT_TRUE(device.RunUntil([this] { return KeysOffer().activeSelf(); }, 60));
    PressKeysVideo();
    video->FinishShowing();
    device.RunFrames(3);
    ASSERT_EQ(Room().totalVideoViews, 1);

    const int before = StoreManager::GetCoins();
    device.RunSeconds(1);
    int prizes = 0;
    for (int i = 3; i < 6; ++i) {
        open(i);
        // Prizes are read from the labels, because the amounts are not fixed here; the wallet must
        // grow by their sum.
        prizes += std::stoi(chest(i).FindChild("prizeTxt")->GetComponent<engine::Text>()->text);
    }
    // Counted from the new turn's last chest, neither is up at 1.8 seconds, the offer is up at
    // 2.1, and the back button is missing at 2.6 but there by 4.2. An end of turn carried over
    // from the old chests would show in the first of these checks.
    device.RunSeconds(1.8f);
    EXPECT_EQ(StoreManager::GetCoins(), before + prizes) << "each chest pays as it opens";
    EXPECT_FALSE(KeysOffer().activeSelf());
    EXPECT_FALSE(Room().backBtn->activeSelf());
    device.RunSeconds(0.3f);
    EXPECT_TRUE(KeysOffer().activeSelf()) << "the new turn's own chests have paid";
    device.RunSeconds(0.5f);
    EXPECT_FALSE(Room().backBtn->activeSelf());
    device.RunSeconds(1.6f);
    EXPECT_TRUE(Room().backBtn->activeSelf());
}

TEST_F(VideoRewards, TheKeysVideoIsOfferedThreeTimesAtMost) {
    EnterChestRoom();
    // Four turns in all: the one from EnterChestRoom and one after each view. The offer returns
    // after views 1 and 2, and view 3 leaves the back button as the way out.
    for (int view = 1; view <= 3; ++view) {
        SCOPED_TRACE(view);
        PressKeysVideo();
        ASSERT_TRUE(video->isShowing());
        video->FinishShowing();
        device.RunFrames(3);
        ASSERT_EQ(Room().totalVideoViews, view);
        OpenThreeChests();
        EXPECT_EQ(KeysOffer().activeSelf(), view < 3);
    }
    device.RunSeconds(3);
    EXPECT_FALSE(KeysOffer().activeSelf());
    EXPECT_TRUE(Room().backBtn->activeSelf());
}

}  // namespace
