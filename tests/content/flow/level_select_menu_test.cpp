// The level-select page of the menu, clicked as a player would, into the game through the
// loading screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/art/scenery_art.h"
#include "content/art/vehicle_art.h"
#include "content/links.h"
#include "economy/upgrade_handler.h"
#include "flow/level_selection_handler.h"
#include "game_flow_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_input.h"
#include "support/recording_url_opener.h"

namespace {

class LevelSelectMenuTest : public testing_support::GameFlowTest {
protected:
    void OpenLevels() {
        Boot();
        device.RunSeconds(1.5f);
        ClickNamed("Levels");
        device.RunSeconds(2);
    }
    bool Unlocked(int level) const { return Shown("Level " + std::to_string(level)).GetComponent<engine::Button>()->enabled(); }
    // Its page is the one on screen.
    bool OnScreen(int level) {
        engine::Vec2 centre = engine.System<engine::WidgetInput>().ScreenCenterOf(Shown("Level " + std::to_string(level)));
        return centre.x > 0 && centre.x < static_cast<float>(engine.screen().width);
    }
};

TEST_F(LevelSelectMenuTest, AFreshSaveShowsEveryLevelWithOnlyTheFirstOpen) {
    OpenLevels();
    ASSERT_EQ(LevelSelectionHandler::Instance->lvlButtons.size(), 100u);
    EXPECT_TRUE(Unlocked(1));
    EXPECT_FALSE(Unlocked(2));
    EXPECT_EQ(Shown("Level 37").FindChild("Text")->GetComponent<engine::Text>()->text, "37");
    EXPECT_TRUE(OnScreen(20));
    EXPECT_FALSE(OnScreen(21));
    ClickNamed("Next");
    device.RunSeconds(0.5f);
    EXPECT_TRUE(OnScreen(21));
    EXPECT_FALSE(OnScreen(1));
}

TEST_F(LevelSelectMenuTest, AChosenLevelLoadsThroughTheLoadingScreen) {
    StoreProgress(5);
    OpenLevels();
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(Unlocked(level), level <= 5) << level;
    ClickNamed("Level 6");
    device.RunFrames(3);
    EXPECT_EQ(engine.scenes().activeName(), "Menu") << "a locked level takes no click";
    ClickNamed("Level 3");
    RunUntilScene("GameScene 1", 900);
    EXPECT_EQ(loads, (std::vector<std::string>{"Boot", "Menu", "LoadingScene", "GameScene 1"}));
}

// The chosen level is the one played, a replay below the saved progress, which it leaves as it
// is; Next after it goes on to the newest level, as it does after any level already done.
TEST_F(LevelSelectMenuTest, AChosenLevelIsReplayedAndNextGoesOnWithoutLoweringProgress) {
    StoreProgress(5);
    OpenLevels();
    ClickNamed("Level 3");
    RunUntilScene("GameScene 1", 900);
    device.RunSeconds(2.5f);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 3);
    EXPECT_EQ(controller().levelTxt->text, "LEVEL 3");
    EXPECT_EQ(StoredProgress(), 5);
    controller().ShowPage(2);
    device.RunSeconds(3);
    ClickNamed("Next");
    RunThroughReload("GameScene 1");
    EXPECT_EQ(StoredProgress(), 5);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 5);
}

// A save whose progress is below 1 still leads somewhere: level 1 opens and plays.
TEST_F(LevelSelectMenuTest, ADamagedProgressBelowOneStillOpensTheFirstLevel) {
    StoreProgress(-4);
    OpenLevels();
    ASSERT_TRUE(Unlocked(1));
    EXPECT_FALSE(Unlocked(2));
    ClickNamed("Level 1");
    RunUntilScene("GameScene 1", 900);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 1);
}

// Behind the menu the game is shown: the chosen vehicle drives along a road through a board of
// the theme reached, under that theme's sky.
TEST_F(LevelSelectMenuTest, TheMenuShowsTheChosenVehicleDrivingThroughABoard) {
    // The choice is the saved one, of a vehicle that is unlocked.
    BaseGame::UpgradeHandler::UnlockCar(3);
    engine::CurrentPrefs().SetInt(BaseGame::UpgradeHandler::kSelectedCarKey, 3);
    Boot();
    engine::SceneObject& car = Shown("Showcase vehicle");
    EXPECT_EQ(car.GetComponent<engine::MeshRenderer>()->mesh, content::art::VehicleMesh(3));
    const engine::Vec3 before = car.position();
    device.RunSeconds(1);
    EXPECT_GT(car.position().z, before.z + 0.5f) << "it drives up the road";
    EXPECT_EQ(engine::Camera::Main()->background, content::art::SkyColor(0));
    const engine::Vec3 onScreen = engine::Camera::Main()->WorldToScreenPoint(Shown("Border").position());
    EXPECT_GT(onScreen.y, engine.screen().height * 0.5f) << "the board stands in the upper half, over the buttons";
    EXPECT_LT(onScreen.y, engine.screen().height * 0.8f) << "and under the title";
}

// A tap on a locked level shakes it a little and knocks softly; it stays locked and comes back
// to its place. An open level does not shake.
TEST_F(LevelSelectMenuTest, ALockedLevelShakesAndKnocksWhenTapped) {
    StoreProgress(2);
    OpenLevels();
    engine::SceneObject& locked = Shown("Level 3");
    const engine::Vec3 rest = locked.localPosition();
    auto* knock = Shown("Page 5 Levels").GetComponent<engine::AudioSource>();
    ASSERT_NE(knock, nullptr);
    Click(locked);
    device.RunFrames(3);
    EXPECT_GT(std::abs(locked.localPosition().x - rest.x), 1) << "it shakes";
    EXPECT_TRUE(knock->isPlaying());
    device.RunSeconds(0.5f);
    EXPECT_EQ(locked.localPosition(), rest);
    EXPECT_FALSE(Unlocked(3));
    EXPECT_EQ(engine.scenes().activeName(), "Menu");

    engine::SceneObject& open = Shown("Level 1");
    const engine::Vec3 openRest = open.localPosition();
    device.PressAt(engine.System<engine::WidgetInput>().ScreenCenterOf(open));
    device.RunFrames(3);
    EXPECT_EQ(open.localPosition(), openRest);
}

// Before the screen has locked its buttons and while the page comes in, a tap on a level
// chooses nothing.
TEST_F(LevelSelectMenuTest, NoLevelTakesATapWhileThePageComesIn) {
    Boot();
    device.RunSeconds(1.5f);
    ClickNamed("Levels");
    device.RunFrames(1);
    ClickNamed("Level 2");
    device.RunFrames(1);
    ClickNamed("Level 1");
    device.RunFrames(3);
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
    EXPECT_EQ(loads, (std::vector<std::string>{"Boot", "Menu"}));
}

// The garage scene from the level-select page, and its way back to that page.
TEST_F(LevelSelectMenuTest, TheGarageButtonOpensTheGarageSceneAndItsBackButtonReturnsToTheLevels) {
    OpenLevels();
    ClickNamed("Garage");
    RunUntilScene("UpgradeSelection");
    device.RunSeconds(1.5f);
    ClickNamed("Back");
    RunUntilScene("Menu");
    device.RunSeconds(1.5f);
    EXPECT_EQ(loads, (std::vector<std::string>{"Boot", "Menu", "UpgradeSelection", "Menu"}));
    EXPECT_NE(engine.Find("Page 5 Levels"), nullptr);
    EXPECT_EQ(engine.Find("Page 0 Start"), nullptr);
}

TEST_F(LevelSelectMenuTest, ThePageOfTheHighestUnlockedLevelOpensFirst) {
    StoreProgress(45);
    OpenLevels();
    EXPECT_TRUE(OnScreen(45));
    EXPECT_TRUE(OnScreen(41));
    EXPECT_FALSE(OnScreen(40));
}

// Each tap on a gift button would start a browser: sixteen quick taps open one page, a tap a
// second later the next.
TEST_F(LevelSelectMenuTest, QuickTapsOnAGiftButtonOpenItsPageOnce) {
    std::vector<std::string> opened;
    engine.System<engine::Services>().SetUrlOpener(std::make_unique<testing_support::RecordingUrlOpener>(opened));
    OpenLevels();
    const double start = engine.time().unscaledTime();
    for (int tap = 0; tap < 16; ++tap) {
        ClickNamed("Other app 1");
        device.RunFrames(1);
    }
    ASSERT_LT(engine.time().unscaledTime() - start, 1) << "the taps come within a second";
    const std::string page = std::string(content::links::kStoreProductPage) + "?id=org.roadblocks.parkingpuzzle";
    EXPECT_EQ(opened, std::vector<std::string>{page});
    device.RunSeconds(1);
    ClickNamed("Other app 1");
    device.RunFrames(2);
    EXPECT_EQ(opened, (std::vector<std::string>{page, page}));
}

}  // namespace
