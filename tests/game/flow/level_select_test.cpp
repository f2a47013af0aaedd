// The level-select screen on a panel of plain level buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/game_enums.h"
#include "flow/launch_game.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/recording_url_opener.h"

namespace {

// Registers the scenes but loads none, so a test can set the preferences or the button layout
// first and then call Open.
class LevelSelectTest : public ::testing::Test {
protected:
    LevelSelectTest() {
        engine.log().StartCapture();
        // Both values are static and would otherwise carry over from the test before.
        LevelSelectionHandler::currentLevel = 1;
        LevelSelectionHandler::unlockedLevels = 0;
        engine.System<engine::Services>().SetUrlOpener(std::make_unique<testing_support::RecordingUrlOpener>(opened));
        engine.System<engine::Services>().SetStorePageAddress("https://store.example.com/apps/details");
        // Added first, so this is the scene with index 0 that Open loads. The builder reads
        // buttonCount and unlabelled when the scene is loaded, not here.
        engine.scenes().Add("Menu", [this](engine::Engine& e) { BuildScreen(e); });
        engine.scenes().Add("LoadingScene", [](engine::Engine& e) { e.CreateObject("Loading"); });
        engine.scenes().Add("GameScene 1", [](engine::Engine& e) { e.CreateObject("Game"); });
    }
    void BuildScreen(engine::Engine& e) {
        // Built inactive, so that the screen's enabling code does not run before its sprites,
        // links and panel are set; SetActive at the end starts it.
        auto& root = e.CreateObject("Screen", nullptr, false);
        auto& screen = root.AddComponent<LevelSelectionHandler>();
        screen.lockImg = "lock";
        screen.unlockImg = "unlock";
        screen.adLinks = {"market://details?id=a", "market://details?id=b", "market://details?id=c"};
        auto& panel = e.CreateObject("Levels", &root);
        for (int i = 0; i < buttonCount; ++i) {
            auto& button = e.CreateObject("Level button", &panel);
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>();
            // With unlabelled at -1 no index matches and every button gets a label. The "?" is
            // there to be replaced by the level number.
            if (i != unlabelled) e.CreateObject("Text", &button).AddComponent<engine::Text>().text = "?";
        }
        screen.levelsPanel = engine::Ref<engine::SceneObject>(&panel);
        root.SetActive(true);
    }
    void Open() {
        engine.scenes().LoadNow(0);
        device.RunFrames(1);
    }
    // Valid only after Open, since it dereferences the instance that the loaded screen provides.
    LevelSelectionHandler& screen() const { return *LevelSelectionHandler::Instance; }
    engine::SceneObject& Button(int i) const { return screen().levelsPanel->child(static_cast<std::size_t>(i)); }
    // Per button: its label, and whether it takes clicks with the unlocked sprite.
    std::vector<bool> Unlocked() const {
        std::vector<bool> out;
        for (int i = 0; i < buttonCount; ++i) {
            auto& b = Button(i);
            const bool on = b.GetComponent<engine::Button>()->enabled();
            // Sprite and click state must agree on each button, so the one flag returned speaks
            // for both.
            EXPECT_EQ(b.GetComponent<engine::Image>()->sprite, on ? "unlock" : "lock") << i;
            out.push_back(on);
        }
        return out;
    }
    // The expected pattern for Unlocked: FirstOf(5, 20) is five true and fifteen false. An n above
    // count is cut off at count.
    static std::vector<bool> FirstOf(int n, int count) {
        std::vector<bool> v(static_cast<std::size_t>(count), false);
        for (int i = 0; i < n && i < count; ++i) v[static_cast<std::size_t>(i)] = true;
        return v;
    }

    int buttonCount = 20;
    int unlabelled = -1;
    // Declared before the engine, so it is destroyed after it: the opener given to the engine's
    // services writes into this list.
    std::vector<std::string> opened;
    engine::Engine engine;
    engine::HeadlessDevice device{engine};
};

TEST_F(LevelSelectTest, AFreshSaveUnlocksOnlyTheFirstLevelAndEveryButtonShowsItsNumber) {
    Open();
    EXPECT_EQ(LevelSelectionHandler::unlockedLevels, 1);
    EXPECT_EQ(Unlocked(), FirstOf(1, 20));
    for (int i = 0; i < buttonCount; ++i)
        EXPECT_EQ(Button(i).FindChild("Text")->GetComponent<engine::Text>()->text, std::to_string(i + 1));
    EXPECT_TRUE(engine.log().Contains("unlockedLevels 1"));
}

TEST_F(LevelSelectTest, SavedProgressUnlocksUpToItsLevel) {
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, 5);
    Open();
    EXPECT_EQ(Unlocked(), FirstOf(5, 20));
}

TEST_F(LevelSelectTest, UnlockAllUnlocksEveryButtonAndStoresFifty) {
    Open();
    screen().UnlockAllLevels();
    // The stored 50 is more than the 20 buttons, so the refresh has to stop at the buttons that
    // exist.
    EXPECT_EQ(Unlocked(), FirstOf(20, 20));
    EXPECT_EQ(engine::CurrentPrefs().GetInt(GameEnums::levelsCompleted), 50);
    EXPECT_EQ(LevelSelectionHandler::unlockedLevels, 50);
}

TEST_F(LevelSelectTest, UnlockAllWithoutAScreenOnlyStoresFifty) {
    // No scene has been loaded, so there is no screen to refresh; the stored value and the static
    // one must change all the same.
    LevelSelectionHandler::UnlockAllLevelsStatic();
    EXPECT_EQ(engine::CurrentPrefs().GetInt(GameEnums::levelsCompleted), 50);
    EXPECT_EQ(LevelSelectionHandler::unlockedLevels, 50);
}

TEST_F(LevelSelectTest, AChosenLevelGoesThroughTheLoadingSceneToTheGameScene) {
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, 5);
    Open();
    // The level comes from the button object handed over: the button at index 2 selects level 3.
    Button(2).GetComponent<engine::Button>()->AddListener([this] { screen().SelectLevel(Button(2)); });
    Button(2).GetComponent<engine::Button>()->Click();
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 3);
    // The target waits in sceneToLoad while the loading scene is the one that becomes active on
    // the next frame.
    EXPECT_EQ(LaunchGame::sceneToLoad, "GameScene 1");
    EXPECT_TRUE(engine.log().Contains("SelectedLevel 3"));
    device.RunFrames(1);
    EXPECT_EQ(engine.scenes().activeName(), "LoadingScene");
    // Level 20 names the same scene as level 3, so the scene name alone does not tell the levels
    // apart; currentLevel does.
    EXPECT_EQ(LevelSelectionHandler::SceneNameToLoad(20), "GameScene 1");
}

// A button gone or without its label is passed over; a damaged progress below 1 reads as 1,
// so the first level can still be chosen.
TEST_F(LevelSelectTest, MissingPartsAndADamagedProgressAreSkippedNotFollowed) {
    // Has to be set before Open, because the scene builder reads it while creating the buttons.
    unlabelled = 3;
    for (int damaged : {-7, 0}) {
        engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, damaged);
        Open();
        EXPECT_EQ(LevelSelectionHandler::unlockedLevels, 1) << damaged;
        EXPECT_EQ(Button(3).FindChild("Text"), nullptr);
        EXPECT_EQ(Unlocked(), FirstOf(1, 20)) << damaged;
    }
    engine.DestroyImmediate(Button(19));
    // Lowered along with the destroyed button, or Unlocked would ask the panel for a child at
    // index 19 that is gone.
    buttonCount = 19;
    screen().RefreshVisualButtons();
    EXPECT_EQ(Unlocked(), FirstOf(1, 19));
}

TEST_F(LevelSelectTest, PromotionButtonsOpenTheirStorePagesAndAnIndexOutsideOpensNothing) {
    Open();
    screen().AdClick(1);
    screen().AdClick(3);
    screen().AdClick(-1);
    // Only index 1 opens anything: its market link becomes the store page address with the same
    // id. Index 3 is one past the end of the three links and -1 lies before the start.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.com/apps/details?id=b"});
    EXPECT_TRUE(engine.log().Contains("no promotion link at 3"));
}

}  // namespace
