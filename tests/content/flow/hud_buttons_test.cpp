// The in-game page's buttons, pressed the way a player presses them.
#include <gtest/gtest.h>

#include "game_flow_fixture.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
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

}  // namespace
