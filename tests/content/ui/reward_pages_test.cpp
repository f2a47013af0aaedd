/*
 * Tests the daily bonus popup, the store's tiles and the chest room on the built pages, with a
 * wall clock that moves only when a test changes it. Two clocks are at work: device time runs
 * animations and the refreshing of labels, while the wall clock decides when the next bonus is
 * due. After moving the wall clock a test therefore lets device time run, or opens the popup
 * again, before it reads the result. Claims go into the coin store and the "DayKey" preference,
 * and the popup's status line and day colours follow from them.
 */
#include <gtest/gtest.h>

#include "content/ui/game_pages.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "flow/game_manager.h"
#include "platform/device/headless/headless_device.h"
#include "platform/store/prefs_service.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/widget_input.h"
#include "puzzle/scale_tween.h"
#include "ui/daily_bonus_popup.h"

namespace {
using namespace std::chrono;
using BaseGame::UIHandlerBase;

// The game scene's pages without levels, at the reference screen size, on a wall clock the
// test moves by hand.
class RewardPagesTest : public ::testing::Test {
protected:
    RewardPagesTest() {
        engine.screen().width = 1080;
        engine.screen().height = 1920;
        // The callback reads the member at each call, so changing it takes effect at the next
        // reading. It is set before the scene loads, so the pages see the test's time from the
        // start.
        engine::CurrentWallClock().SetSource([this] { return now; });
        engine.scenes().Add("GameScene 1", [this](engine::Engine& e) {
            manager = &e.CreateObject("GameManager").AddComponent<BaseGame::GameManager>();
            manager->testingLevel = 0;
            content::BuildGamePages(e, *manager);
        });
        engine.scenes().LoadNow(0);
        device.RunFrames(2);
        // Shows page 0 and lets its entrance finish, so that each test can click the gift button
        // straight away.
        Open(0);
    }
    UIHandlerBase& handler() const { return *UIHandlerBase::Instance; }
    engine::SceneObject& Page(int i) const { return *handler().pages.at(static_cast<std::size_t>(i)); }
    // Two frames follow the tap, so what it opens or changes can be read on return.
    void Click(const engine::SceneObject& widget) {
        device.Tap(engine.System<engine::WidgetInput>().ScreenCenterOf(widget));
        device.RunFrames(2);
    }
    void Open(int page) {
        handler().ShowPage(page);
        device.RunSeconds(2);
    }
    // The popup hangs directly under the canvas and is not one of the numbered pages, so it cannot
    // be reached through Page().
    engine::SceneObject& Popup() const { return *engine.Find("Canvas")->FindChild("Daily bonus"); }
    engine::SceneObject& InPopup(const char* path) const { return *Popup().FindChild(path); }
    std::string Status() const { return InPopup("Panel/Status").GetComponent<engine::Text>()->text; }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
    BaseGame::GameManager* manager = nullptr;
    // A fixed start keeps the countdown exact: the expected texts below are right to the second.
    engine::WallTime now{sys_days{2026y / June / 1} + 9h, 0s};
};

TEST_F(RewardPagesTest, TheGiftButtonOpensTheDailyBonusWhichPaysOncePerDay) {
    auto& gift = *Page(0).FindChild("Daily bonus");
    EXPECT_FALSE(Popup().activeSelf());
    Click(gift);
    ASSERT_TRUE(Popup().activeSelf());
    EXPECT_TRUE(BaseGame::GameManager::isPause);
    EXPECT_EQ(Status(), "TODAY: 500");
    EXPECT_EQ(InPopup("Panel/Calendar/Day 8/Amount").GetComponent<engine::Text>()->text, "500");

    Click(InPopup("Panel/Claim"));
    EXPECT_EQ(StoreManager::GetCoins(), 500);
    // Holds the number of days claimed so far: 1 after this claim, 2 after the next.
    EXPECT_EQ(engine::CurrentPrefs().GetInt("DayKey"), 1);
    // The wall clock has not moved since the claim, so the full 24 hours are left.
    EXPECT_EQ(Status(), "NEXT BONUS IN 24:00:00");
    EXPECT_FALSE(InPopup("Panel/Claim").GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(InPopup("Panel/Calendar/Day 1").GetComponent<engine::Image>()->color,
              BaseGame::DailyBonusPopup::kClaimedColor);
    EXPECT_EQ(InPopup("Panel/Calendar/Day 2").GetComponent<engine::Image>()->color,
              BaseGame::DailyBonusPopup::kLaterColor)
        << "the next day is not today's while it is locked";
    // The claim's coins fly from the claim button.
    EXPECT_GE(InPopup("Panel").childCount(), 10u);
    // A second click on the same day lands on a button that is no longer interactable, and the
    // balance stays at 500.
    Click(InPopup("Panel/Claim"));
    EXPECT_EQ(StoreManager::GetCoins(), 500);

    now.utc += 23h + 59min;
    // Gives the status line time to refresh. The 1.1 s do not reach the wall clock, so 24 h less
    // 23 h 59 min leaves exactly one minute.
    device.RunSeconds(1.1f);
    EXPECT_EQ(Status(), "NEXT BONUS IN 00:01:00");
    Click(InPopup("Panel/Close"));
    EXPECT_FALSE(Popup().activeSelf());
    EXPECT_FALSE(BaseGame::GameManager::isPause);

    // Exactly 24 hours after the claim: the next day opens on the boundary itself and not a second
    // later.
    now.utc += 1min;
    Click(gift);
    EXPECT_EQ(Status(), "TODAY: 500");
    EXPECT_EQ(InPopup("Panel/Calendar/Day 2").GetComponent<engine::Image>()->color,
              BaseGame::DailyBonusPopup::kTodayColor);
    Click(InPopup("Panel/Claim"));
    EXPECT_EQ(StoreManager::GetCoins(), 1000);
    EXPECT_EQ(engine::CurrentPrefs().GetInt("DayKey"), 2);
}

// The gift pulses while a claim pays, not between claims nor once the calendar is used up.
TEST_F(RewardPagesTest, TheGiftPulsesOnlyWhileThereIsSomethingToClaim) {
    auto& picture = Page(0).FindChild("Daily bonus")->child(0);
    // Takes two scales 0.3 s apart and calls the picture pulsing if they differ. The exact
    // comparison works because a picture at rest keeps its scale unchanged.
    auto pulsing = [&] {
        float before = picture.localScale().x;
        device.RunSeconds(0.3f);
        return picture.localScale().x != before;
    };
    EXPECT_TRUE(pulsing());
    Click(*Page(0).FindChild("Daily bonus"));
    Click(InPopup("Panel/Claim"));
    Click(InPopup("Panel/Close"));
    device.RunSeconds(1.1f);
    EXPECT_FALSE(pulsing()) << "between claims";
    // The pulse has to end at full size, not at whatever scale it had when it was stopped.
    EXPECT_EQ(picture.localScale(), (engine::Vec3{1, 1, 1}));
    now.utc += 24h;
    device.RunSeconds(1.1f);
    EXPECT_TRUE(pulsing()) << "the next day is due";
    // Writes the eighth and last day as claimed, in place of claiming day by day.
    engine::CurrentPrefs().SetInt("DayKey", 8);
    device.RunSeconds(1.1f);
    EXPECT_FALSE(pulsing()) << "after the last day";
}

// The store's tiles sell nothing: they say where coins come from and take no click.
TEST_F(RewardPagesTest, TheStoreTilesTellWhereCoinsComeFromAndAreNoButtons) {
    Open(6);
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        auto& tile = *Page(6).FindChild("Item " + std::to_string(i) + "/Tile");
        // The argument includes inactive children, so a hidden button would be found too.
        EXPECT_TRUE(tile.GetComponentsInChildren<engine::Button>(true).empty()) << i;
        texts.push_back(tile.FindChild("Amount")->GetComponent<engine::Text>()->text);
    }
    // The level range follows from the score: 50 points at 3.5 coins make 175, and 99 points make
    // 346.5, rounded to the even 346.
    EXPECT_EQ(texts, (std::vector<std::string>{"500 EVERY DAY", "100-490 A CHEST", "175-346 A LEVEL"}));
}

TEST_F(RewardPagesTest, ClosingThePopupKeepsAPauseThatWasThereBefore) {
    // Set before the popup opens, so closing it has to bring back the earlier value instead of
    // simply clearing the flag.
    BaseGame::GameManager::isPause = true;
    Click(*Page(0).FindChild("Daily bonus"));
    Click(InPopup("Panel/Close"));
    EXPECT_TRUE(BaseGame::GameManager::isPause);
}

TEST_F(RewardPagesTest, AfterTheStorePageSettlesOneOfItsTilesPulses) {
    // Counts the tween components on the three tiles, so two pulses on one tile would show up as
    // well as pulses on two tiles.
    auto tilesPulsing = [this] {
        int n = 0;
        for (int i = 0; i < 3; ++i)
            n += static_cast<int>(
                Page(6).FindChild("Item " + std::to_string(i) + "/Tile")->GetComponents<ScaleTween>().size());
        return n;
    };
    Open(6);
    device.RunSeconds(0.2f);
    EXPECT_EQ(tilesPulsing(), 1);
    // Stopping the pulses on opening leaves the page's own fade-in whole.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(
            Page(6).FindChild("Item " + std::to_string(i) + "/Tile/Panel")->GetComponent<engine::Image>()->alpha(), 1)
            << i;
    // Opens the store a second time: the count stays at one only if the pulse of the first visit
    // was removed.
    Open(0);
    Open(6);
    device.RunSeconds(0.2f);
    EXPECT_EQ(tilesPulsing(), 1);
}

TEST_F(RewardPagesTest, TheChestButtonOpensTheChestRoomWhereAClickedChestPaysItsPrize) {
    engine::CurrentPrefs().SetInt(GameEnums::keysCollected, 3);
    Open(2);
    // Switched on by hand, since no level was completed here to make the page offer it.
    handler().chestBtn->SetActive(true);
    device.RunSeconds(1);
    Click(*handler().chestBtn);
    device.RunSeconds(2);
    ASSERT_TRUE(Page(7).activeSelf());
    auto& chest = *Page(7).FindChild("Chest grid/Chest 4");
    Click(chest);
    // A single opened chest uses up all three keys.
    EXPECT_EQ(engine::CurrentPrefs().GetInt(GameEnums::keysCollected), 0);
    // The prize is read from the chest itself, so the test holds whatever amount was drawn.
    int prize = std::stoi(chest.FindChild("prizeTxt")->GetComponent<engine::Text>()->text);
    EXPECT_EQ(Page(7).FindChild("Keys/Key 0")->localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_GE(Page(7).FindChild("Coin")->parent()->childCount(), 10u);
    // The balance is compared after the coins have had two seconds to fly; the Back button is
    // looked for two seconds after that.
    device.RunSeconds(2);
    EXPECT_EQ(StoreManager::GetCoins(), prize);
    device.RunSeconds(2);
    ASSERT_TRUE(Page(7).FindChild("Back")->activeSelf());
    Click(*Page(7).FindChild("Back"));
    device.RunSeconds(3);
    EXPECT_TRUE(Page(2).activeSelf());
    EXPECT_FALSE(Page(7).activeSelf());
    // The keys are spent, so the way back in is closed.
    EXPECT_FALSE(handler().chestBtn->activeSelf());
}

}  // namespace
