/*
 * Plays a chest room on a headless device and checks what it shows, pays and saves at given
 * moments. The fixture builds the room on an inactive page; activating the page starts the
 * entrance, and the chests take clicks one second later. OpenChest reacts at once on the chest and
 * its key icon, and the next frame shows the prize and saves it together with the spent keys. The
 * coins land two seconds after that frame, and the way back appears another two seconds later. The
 * tests must keep this order: open the room, wait out the second, then open chests and run frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/chest_handler.h"
#include "economy/delayed_payment.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

// A hidden room of nine chests with three key icons, three keys saved and frames of 0.05 s.
class ChestRoomTest : public ::testing::Test {
protected:
    ChestRoomTest() {
        engine::CurrentPrefs().SetInt(GameEnums::keysCollected, 3);
        auto& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        page = &Widget("Chest room", canvas);
        // The page is switched off before the handler is added, so the references below are filled
        // in before the room opens. The opening itself is left to each test, which switches the
        // page on when it wants time to start.
        page->SetActive(false);
        room = &page->AddComponent<ChestHandler>();
        auto& grid = Widget("Grid", *page);
        for (int i = 0; i < 9; ++i) AddChest(grid, i);
        room->chestGrid = engine::Ref<engine::SceneObject>(&grid);
        for (int i = 0; i < 3; ++i) room->keys.emplace_back(&Widget("Key", *page).AddComponent<engine::Image>());
        room->toHide = engine::Ref<engine::SceneObject>(&Widget("Hint", *page));
        room->watchVideoForKeys = engine::Ref<engine::SceneObject>(&Widget("Offer", *page));
        room->backBtn = engine::Ref<engine::SceneObject>(&Widget("Back", *page));
        room->rewardTxt = engine::Ref<engine::Text>(&Widget("Reward", *page).AddComponent<engine::Text>());
        auto& coin = Widget("Coin", *page);
        coin.AddComponent<engine::Image>();
        coin.SetActive(false);
        room->coinRef = engine::Ref<engine::SceneObject>(&coin);
        room->destinatioPoint = engine::Ref<engine::SceneObject>(&Widget("Counter", *page));
    }
    engine::SceneObject& Widget(const char* name, engine::SceneObject& parent) {
        auto& w = engine.CreateObject(name, &parent);
        w.AddComponent<engine::RectTransform>();
        return w;
    }
    // The tests look up "prizeTxt", "Closed" and "coin icon" by name, so a renamed child would
    // make FindChild miss it.
    void AddChest(engine::SceneObject& grid, int i) {
        auto& chest = Widget(("Chest " + std::to_string(i)).c_str(), grid);
        chest.AddComponent<engine::Button>();
        Widget("coin icon", chest).AddComponent<engine::Image>();
        Widget("Coin Box", chest);
        Widget("Chest selection", chest).AddComponent<engine::Image>();
        auto& closed = Widget("Closed", chest);
        closed.AddComponent<engine::Animator>();
        Widget("Lid", closed).AddComponent<engine::Animator>();
        Widget("prizeTxt", chest).AddComponent<engine::Text>();
    }
    // A second is 20 frames of 0.05 s; the extra 0.05 s puts the tests one frame past the moment
    // the chests become clickable.
    void OpenRoom() {
        page->SetActive(true);
        device.RunSeconds(1.05f);
    }
    // The index is the child position in the grid, which matches the number given to AddChest as
    // long as the grid holds nothing but chests.
    engine::SceneObject& Chest(int i) const { return room->chestGrid->child(static_cast<std::size_t>(i)); }
    bool Clickable(int i) const { return Chest(i).GetComponent<engine::Button>()->IsInteractable(); }
    std::string Prize(int i) const { return Chest(i).FindChild("prizeTxt")->GetComponent<engine::Text>()->text; }
    int Keys() { return engine::CurrentPrefs().GetInt(GameEnums::keysCollected); }
    // The bounds and the step of ten leave 40 possible prizes: 100, 110 and so on to 490.
    static void ExpectPrize(int prize) {
        EXPECT_GE(prize, 100);
        EXPECT_LE(prize, 490);
        EXPECT_EQ(prize % 10, 0);
    }
    // Opens three chests, one a frame, and lets their routines end.
    int PlayTurn(int first) {
        int before = StoreManager::GetCoins();
        for (int i = first; i < first + 3; ++i) {
            room->OpenChest(Chest(i));
            device.RunFrames(1);
        }
        // The way back needs 4.05 s from an opening (one frame, two seconds of flight, two more of
        // waiting), so 4.2 s after the last frame lets the third chest finish too.
        device.RunSeconds(4.2f);
        return StoreManager::GetCoins() - before;
    }

    engine::Engine engine{11};
    // The device is built on the engine, so it has to be declared after it; members are destroyed
    // in reverse order, which ends the device first.
    engine::HeadlessDevice device{engine, 0.05f};
    engine::SceneObject* page = nullptr;
    ChestHandler* room = nullptr;
};

TEST_F(ChestRoomTest, TheChestsComeInOneAfterAnotherAndTakeClicksAfterASecond) {
    page->SetActive(true);
    EXPECT_EQ(room->chests.size(), 9u);
    EXPECT_FALSE(room->backBtn->activeSelf());
    EXPECT_FALSE(room->watchVideoForKeys->activeSelf());
    EXPECT_TRUE(room->toHide->activeSelf());
    device.RunFrames(1);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Chest(i).localScale(), (engine::Vec3{0, 0, 0})) << i;
        EXPECT_FALSE(Clickable(i));
    }
    // Chest i has grown for 0.05 s at 0.2 + 0.1 i s.
    for (int i = 0; i < 9; ++i) {
        device.RunSeconds(i == 0 ? 0.15f : 0.1f);
        EXPECT_GT(Chest(i).localScale().x, 0) << i;
        // The clock stands at 0.2 + 0.1 i s here. For chest 8 that is 1.0 s, when the clicks come
        // on, and there is no chest 9 to look at, so both checks stop at chest 7.
        if (i + 1 < 9) {
            EXPECT_EQ(Chest(i + 1).localScale(), (engine::Vec3{0, 0, 0})) << i;
            EXPECT_FALSE(Clickable(i));
        }
    }
    // One second after the room opened.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(Clickable(i)) << i;
    device.RunSeconds(1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Chest(i).localScale(), (engine::Vec3{1, 1, 1})) << i;
}

TEST_F(ChestRoomTest, AnOpenedChestTakesTheKeysNextFrameShowsItsPrizeThenPaysItAndOffersTheWayBack) {
    OpenRoom();
    room->OpenChest(Chest(4));
    EXPECT_EQ(room->keys[0]->object().localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(room->keys[1]->object().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(Clickable(4));
    EXPECT_TRUE(Clickable(3));
    // The icon and the chest change inside OpenChest, but the saved keys wait for the next frame.
    EXPECT_EQ(Keys(), 3);
    device.RunFrames(1);
    // The first opening spends all three saved keys, although the icons vanish one by one.
    EXPECT_EQ(Keys(), 0);
    EXPECT_FALSE(room->toHide->activeSelf());
    EXPECT_FALSE(Chest(4).FindChild("Closed")->activeSelf());
    EXPECT_TRUE(Chest(4).FindChild("coin icon")->GetComponent<engine::Image>()->enabled());
    // std::stoi throws on an empty text, so a prize that is not shown yet fails the test here.
    int prize = std::stoi(Prize(4));
    ExpectPrize(prize);
    EXPECT_EQ(room->rewardTxt->text, Prize(4));
    EXPECT_EQ(StoreManager::GetCoins(), prize) << "saved with the keys it spends";
    // Stopping two frames short of the two seconds and then running them pins the landing to that
    // moment; the way back is pinned the same way below.
    device.RunSeconds(1.9f);
    EXPECT_EQ(DelayedPayment::OnTheirWay(), prize) << "the counter shows it when the coins land";
    device.RunSeconds(0.1f);
    EXPECT_EQ(DelayedPayment::OnTheirWay(), 0);
    // Two openings of the turn are still left, so no key video is offered.
    EXPECT_FALSE(room->watchVideoForKeys->activeSelf());
    device.RunSeconds(1.9f);
    EXPECT_FALSE(room->backBtn->activeSelf());
    device.RunSeconds(0.1f);
    EXPECT_TRUE(room->backBtn->activeSelf());
}

TEST_F(ChestRoomTest, ThreeClicksInThreeFramesOpenThreeChestsEachWithItsOwnPrize) {
    OpenRoom();
    int before = StoreManager::GetCoins();
    for (int i : {0, 5, 7}) {
        room->OpenChest(Chest(i));
        device.RunFrames(1);
    }
    // The third opening uses the turn up, which also locks the six chests that stay closed.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(Clickable(i)) << i;
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        bool opened = i == 0 || i == 5 || i == 7;
        EXPECT_EQ(Prize(i).empty(), !opened) << i;
        EXPECT_EQ(Chest(i).FindChild("Closed")->activeSelf(), !opened) << i;
        if (opened) {
            ExpectPrize(std::stoi(Prize(i)));
            sum += std::stoi(Prize(i));
        }
    }
    // The offer waits for the coins to land, so it is still hidden one frame after the last
    // opening.
    EXPECT_FALSE(room->watchVideoForKeys->activeSelf());
    device.RunSeconds(2);
    EXPECT_EQ(StoreManager::GetCoins() - before, sum);
    EXPECT_TRUE(room->watchVideoForKeys->activeSelf());
}

TEST_F(ChestRoomTest, KeyVideosRefillTheTurnAtMostThreeTimes) {
    OpenRoom();
    PlayTurn(0);
    for (int video = 1; video <= 3; ++video) {
        ASSERT_TRUE(room->watchVideoForKeys->activeSelf()) << video;
        room->Addmorekeys();
        EXPECT_EQ(room->totalVideoViews, video);
        EXPECT_FALSE(room->watchVideoForKeys->activeSelf());
        EXPECT_FALSE(room->backBtn->activeSelf());
        for (auto& key : room->keys) EXPECT_EQ(key->object().localScale(), (engine::Vec3{1, 1, 1}));
        for (int i = 0; i < 9; ++i) EXPECT_TRUE(Chest(i).FindChild("Closed")->activeSelf()) << i;
        device.RunSeconds(1.05f);
        // Each refill closes the chests again, so the same three can be opened in every round.
        // Three prizes pay at least 3 x 100 and at most 3 x 490 = 1470.
        int paid = PlayTurn(3);
        EXPECT_GE(paid, 300);
        EXPECT_LE(paid, 1470);
    }
    EXPECT_FALSE(room->watchVideoForKeys->activeSelf());
    EXPECT_TRUE(room->backBtn->activeSelf());
    // Nothing of it is saved: the keys stay spent.
    EXPECT_EQ(Keys(), 0);
}

TEST_F(ChestRoomTest, PrizesRunFromOneHundredToFourHundredNinetyInStepsOfTen) {
    OpenRoom();
    std::vector<int> prizes;
    for (int turn = 0; turn < 40; ++turn) {
        // Resetting the count keeps forty refills clear of the limit of three videos.
        room->totalVideoViews = 0;
        PlayTurn(0);
        // The prizes have to be read before the next turn opens the same chests and replaces them.
        for (int i = 0; i < 3; ++i) prizes.push_back(std::stoi(Prize(i)));
        room->Addmorekeys();
        device.RunSeconds(1.05f);
    }
    for (int p : prizes) ExpectPrize(p);
    EXPECT_LT(*std::min_element(prizes.begin(), prizes.end()), 200);
    EXPECT_GT(*std::max_element(prizes.begin(), prizes.end()), 400);
}

// The room opens at 0 s and the new turn starts at 0.5 s. At 1.1 s the first turn's clicks would
// already be on, yet the chests must stay locked until 1.5 s; the last check is at 1.55 s.
TEST_F(ChestRoomTest, ANewTurnWithinASecondCancelsTheLastTurnsPendingClicks) {
    page->SetActive(true);
    device.RunSeconds(0.5f);
    room->Addmorekeys();
    device.RunSeconds(0.6f);
    EXPECT_FALSE(Clickable(0));
    device.RunSeconds(0.45f);
    EXPECT_TRUE(Clickable(0));
}

// With two icons left, the third opening has no icon to hide but must still count and pay.
TEST_F(ChestRoomTest, MoreOpeningsThanKeyIconsAndARoomThatGoesAwayLoseNothing) {
    room->keys.pop_back();
    OpenRoom();
    for (int i = 0; i < 3; ++i) room->OpenChest(Chest(i));
    EXPECT_EQ(room->chestsOpen, 3);
    device.RunFrames(1);
    int sum = std::stoi(Prize(0)) + std::stoi(Prize(1)) + std::stoi(Prize(2));
    // The page goes while the coins are in flight. The wallet already holds the prizes, and the
    // three seconds that follow must not pay them again. Neither page nor room may be used from
    // here on.
    engine.DestroyImmediate(*page);
    EXPECT_EQ(StoreManager::GetCoins(), sum);
    device.RunSeconds(3);
    EXPECT_EQ(StoreManager::GetCoins(), sum);
}

}  // namespace
