/*
 * Follows the three settings toggles from saved state to what the page shows, and from a click to
 * the sound manager's statics, the prefs and the vibration service. Tests that need saved values
 * write them before Build, which makes the sound rig and then the hidden page. Open activates the
 * page, and that is when the toggles take up the current state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "economy/prefs_codec.h"
#include "platform/anim/animator.h"
#include "platform/device/headless/headless_device.h"
#include "platform/sdk/recorded_vibration.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "services/settings.h"
#include "support/sound_rig.h"

namespace {

using testing_support::Playing;

// One bool parameter and one idle state are enough here, because the tests only read the isOn
// value and never look at an animation.
std::shared_ptr<const engine::AnimatorController> ToggleController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters.push_back({.name = "isOn", .type = engine::AnimatorParameterType::Bool});
    c->layers.push_back({.name = "Base", .states = {{.name = "Idle"}}});
    return c;
}

class SettingsTest : public ::testing::Test {
protected:
    // The services take ownership of the recorder, so a plain pointer is kept to read its requests
    // later.
    void SetUp() override {
        auto recorded = std::make_unique<engine::RecordedVibration>();
        vibration = recorded.get();
        engine::CurrentServices().SetVibration(std::move(recorded));
    }
    // The page starts hidden, as pages do, and is shown by Open().
    void Build() {
        sound = &testing_support::BuildSoundRig(engine);
        engine::Lifecycle::Batch batch(engine.lifecycle());
        page = &engine.CreateObject("Settings", nullptr, false);
        settings = &page->AddComponent<Settings>();
        auto toggle = [&](const char* name) {
            auto& a = engine.CreateObject(name, page).AddComponent<engine::Animator>();
            a.controller = ToggleController();
            return engine::Ref<engine::Animator>(&a);
        };
        settings->soundBtn = toggle("Sound");
        settings->musicBtn = toggle("Music");
        settings->vibrationBtn = toggle("Vibration");
    }
    void Open() { page->SetActive(true); }
    // What a toggle's click runs: flip, then apply.
    void Click(engine::Animator& toggle, void (Settings::*apply)(engine::Animator&)) {
        // The flip has to come first, because the apply method is handed the same animator and
        // acts on its new state.
        settings->OnOrOFF(toggle);
        (settings->*apply)(toggle);
    }
    engine::Prefs& prefs() { return engine::CurrentPrefs(); }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
    engine::RecordedVibration* vibration = nullptr;
    SoundManager* sound = nullptr;
    engine::SceneObject* page = nullptr;
    Settings* settings = nullptr;
};

TEST_F(SettingsTest, FirstRunShowsAllThreeTogglesOn) {
    Build();
    Open();
    EXPECT_TRUE(settings->soundBtn->GetBool("isOn"));
    EXPECT_TRUE(settings->musicBtn->GetBool("isOn"));
    EXPECT_TRUE(settings->vibrationBtn->GetBool("isOn"));
}

// Music has no saved value and so shows as on beside the two that were saved as off. The switches
// then change while the page is hidden, so the second Open passes only if showing the page reads
// the state again.
TEST_F(SettingsTest, EachShowingReadsTheCurrentState) {
    PrefsCodec::SetBool("_vibration", false);
    prefs().SetInt("soundsIsOn", 0);
    Build();
    Open();
    EXPECT_FALSE(settings->soundBtn->GetBool("isOn"));
    EXPECT_TRUE(settings->musicBtn->GetBool("isOn"));
    EXPECT_FALSE(settings->vibrationBtn->GetBool("isOn"));
    page->SetActive(false);
    sound->DisableMusic();
    sound->EnableSounds();
    Open();
    EXPECT_TRUE(settings->soundBtn->GetBool("isOn"));
    EXPECT_FALSE(settings->musicBtn->GetBool("isOn"));
}

// Clip 1 is started without looping first, so finding clip 0 looping after the second click proves
// a fresh start and not a resumed clip. The -1 default tells a key that was never stored from a
// stored 0.
TEST_F(SettingsTest, MusicToggleSwitchesAndStoresAndTurningItOnRestartsClipZero) {
    Build();
    Open();
    sound->PlayBgOf(1, false, 0);
    Click(*settings->musicBtn, &Settings::OnOffMuisc);
    EXPECT_TRUE(SoundManager::ismutemusic);
    EXPECT_FALSE(sound->MUSICSOURCE[0]->isPlaying());
    EXPECT_EQ(prefs().GetInt("musicIsOn", -1), 0);
    Click(*settings->musicBtn, &Settings::OnOffMuisc);
    EXPECT_FALSE(SoundManager::ismutemusic);
    EXPECT_EQ(Playing(sound->MUSICSOURCE[0].get()), "music 0");
    EXPECT_TRUE(sound->MUSICSOURCE[0]->loop);
    EXPECT_EQ(prefs().GetInt("musicIsOn", -1), 1);
}

// The static outlives a sound manager, so it is reset by hand to stand for a new process. The
// second rig then has only the saved 0 to learn from, and it both sets the static again and drops
// the effect.
TEST_F(SettingsTest, SoundToggleOffStaysOffInTheNextRun) {
    Build();
    Open();
    Click(*settings->soundBtn, &Settings::OnOffSounds);
    EXPECT_TRUE(SoundManager::ismutesound);
    EXPECT_EQ(prefs().GetInt("soundsIsOn", -1), 0);
    // A new run starts with the statics at their initial values and the saved state kept.
    SoundManager::ismutesound = false;
    auto& next = testing_support::BuildSoundRig(engine);
    EXPECT_TRUE(SoundManager::ismutesound);
    next.PlaySource1Clip(0, 0);
    EXPECT_FALSE(next.SORUCE1->isPlaying());
}

// Each GetBool default is the opposite of the expected value, so a click that stored nothing would
// fail the check. Only the click that turns vibration on sends a request, with the value 200.
TEST_F(SettingsTest, VibrationOnVibratesOnceAndOffNever) {
    Build();
    Open();
    Click(*settings->vibrationBtn, &Settings::OnOffVibration);
    EXPECT_FALSE(PrefsCodec::GetBool("_vibration", true));
    EXPECT_TRUE(vibration->requests().empty());
    Click(*settings->vibrationBtn, &Settings::OnOffVibration);
    EXPECT_TRUE(PrefsCodec::GetBool("_vibration", false));
    EXPECT_EQ(vibration->requests(), std::vector<int>{200});
}

}  // namespace
