// The in-game page's buttons, pressed the way a player presses them.
#include <gtest/gtest.h>

#include "game_flow_fixture.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "services/sound_manager.h"
#include "ui/daily_bonus_popup.h"
#include "ui/button_sound.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_input.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/widget_layout.h"

namespace {

class HudButtons : public testing_support::GameFlowTest {
protected:
    engine::SceneObject& SettingsToggle(const std::string& row) const {
        return *controller().pages[4]->FindChild(row)->FindChild("Toggle");
    }
    bool ToggleOn(const std::string& row) const { return SettingsToggle(row).GetComponent<engine::Animator>()->GetBool("isOn"); }
    void OpenSettings() {
        ClickNamed("Pause");
        device.RunSeconds(1);
        ClickNamed("Settings");
        device.RunSeconds(1);
    }
    void CloseSettings() {
        Click(*controller().pages[4]->FindChild("Close"));
        // The in-game page's buttons take taps once it has come back in.
        device.RunSeconds(4);
    }
    bool SpeakerOn() const { return controller().sounOn->activeSelf() && !controller().soundOff->activeSelf(); }
    static int Saved(const char* key) { return engine::CurrentPrefs().GetInt(key, -1); }
};

// The vehicle button reaches above the bottom tenth of the screen, where a press on the board
// puts the button away; a press on the button itself is the button's, all the way to its edge.
TEST_F(HudButtons, TheVehicleButtonOpensTheGarageFromItsTopEdgeToo) {
    BootIntoGame();
    const engine::SceneObject& button = Shown("Vehicle");
    const engine::Rect rect = engine::LayoutOf(button)->rect;
    ASSERT_GT(rect.max.y, 0.1f * static_cast<float>(engine.screen().height)) << "the case this test is about";
    device.Tap({rect.center().x, rect.max.y - 4});
    device.RunSeconds(1);
    EXPECT_TRUE(PageUp(3)) << "the vehicle selection opens";
}

// One sound state: what the settings page switches, the speaker shows, and what the speaker
// switches is saved and shown on the settings page, also after the game scene loads again.
TEST_F(HudButtons, TheSpeakerAndTheSettingsSwitchesShowOneSavedState) {
    BootIntoGame();
    ASSERT_TRUE(SpeakerOn());
    OpenSettings();
    Click(SettingsToggle("Sound"));
    device.RunFrames(2);
    Click(SettingsToggle("Music"));
    device.RunFrames(2);
    CloseSettings();
    EXPECT_FALSE(SpeakerOn()) << "nothing plays, and the speaker says so";

    Click(*controller().soundOff);
    device.RunFrames(2);
    EXPECT_TRUE(SpeakerOn());
    EXPECT_EQ(Saved("musicIsOn"), 1);
    EXPECT_EQ(Saved("soundsIsOn"), 1);
    OpenSettings();
    EXPECT_TRUE(ToggleOn("Sound"));
    EXPECT_TRUE(ToggleOn("Music"));
    CloseSettings();

    Click(*controller().sounOn);
    device.RunFrames(2);
    EXPECT_EQ(Saved("musicIsOn"), 0);
    EXPECT_EQ(Saved("soundsIsOn"), 0);
    engine.scenes().Load("GameScene 1");
    RunThroughReload("GameScene 1");
    device.RunSeconds(2.5f);
    EXPECT_FALSE(SpeakerOn());
    OpenSettings();
    EXPECT_FALSE(ToggleOn("Sound"));
    EXPECT_FALSE(ToggleOn("Music"));
}

std::string IconOf(const engine::SceneObject& button) {
    const engine::SceneObject* icon = button.FindChild("Icon");
    return icon ? icon->GetComponent<engine::Image>()->sprite : std::string();
}

// The vehicle button, the daily bonus and the level-complete page's bonus each show their own
// picture.
TEST_F(HudButtons, TheVehicleDailyBonusAndBonusButtonsEachHaveTheirOwnIcon) {
    BootIntoGame();
    const std::string vehicle = IconOf(Shown("Vehicle"));
    const std::string daily = IconOf(Shown("Daily bonus"));
    const std::string bonus = IconOf(*controller().bonusBtn);
    EXPECT_FALSE(vehicle.empty());
    EXPECT_NE(vehicle, daily);
    EXPECT_NE(vehicle, bonus);
    EXPECT_NE(daily, bonus);
}

// The level-complete page tells what comes next (a boss level, a bonus) with badges: they do
// not look or act like buttons that then do nothing.
TEST_F(HudButtons, TheBossAndBonusMarksOfTheLevelCompletePageAreBadgesNotButtons) {
    StoreProgress(9);
    BootIntoGame();
    controller().ShowPage(2);
    device.RunSeconds(3);
    for (const auto* mark : {&controller().bossLvlBtn, &controller().bonusBtn}) {
        engine::SceneObject& badge = **mark;
        badge.SetActive(true);
        SCOPED_TRACE(badge.name());
        EXPECT_EQ(badge.GetComponent<engine::Button>(), nullptr);
        EXPECT_EQ(engine.System<engine::WidgetInput>().ButtonAt(engine.System<engine::WidgetInput>().ScreenCenterOf(badge)),
                  nullptr);
        EXPECT_EQ(std::string(badge.GetComponent<engine::Image>()->sprite).rfind("ui/button", 0), std::string::npos);
    }
}

// The click sound plays on the button channel (quiet before each press), or, for a press that
// loads another scene, from an object of its own that outlives the load.
TEST_F(HudButtons, TheStartVehicleDailyBonusAndGarageButtonsClick) {
    auto clicks = [this](const engine::SceneObject& button) {
        engine::AudioSource& channel = *SoundManager::obj->SOURCE3;
        channel.Stop();
        Click(button);
        device.RunFrames(1);
        return channel.isPlaying();
    };
    Boot();
    device.RunSeconds(1.5f);
    // The start button loads the game scene: its click goes on sounding into the new scene.
    Click(Shown("Start"));
    device.RunFrames(2);
    ASSERT_EQ(engine.scenes().activeName(), "GameScene 1");
    const engine::SceneObject* click = engine.Find("Click");
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->GetComponent<engine::AudioSource>()->isPlaying());
    device.RunSeconds(2.5f);
    EXPECT_EQ(engine.Find("Click"), nullptr) << "gone once it has sounded";
    EXPECT_TRUE(clicks(*controller().pages[0]->FindChild("Daily bonus")));
    device.RunSeconds(1);
    Click(*engine.FindObjectOfType<BaseGame::DailyBonusPopup>(true)->object().FindChild("Panel")->FindChild("Close"));
    device.RunSeconds(1);
    EXPECT_TRUE(clicks(Shown("Vehicle")));
    device.RunSeconds(1);
    ASSERT_TRUE(PageUp(3));
    EXPECT_TRUE(clicks(Shown("Vehicle 2")));
}

// Every button of the menu and game scenes, the chest room's among them, has the click.
TEST_F(HudButtons, EveryButtonOfTheMenuAndGameScenesClicks) {
    Boot();
    for (const char* scene : {"Menu", "GameScene 1"}) {
        engine.scenes().Load(scene);
        RunUntilScene(scene);
        int buttons = 0;
        for (engine::Button* button : engine.FindObjectsOfType<engine::Button>(true)) {
            ++buttons;
            EXPECT_NE(button->object().GetComponent<ButtonSound>(), nullptr) << scene << ": " << button->object().name();
        }
        EXPECT_GT(buttons, 5) << scene;
    }
}

}  // namespace
