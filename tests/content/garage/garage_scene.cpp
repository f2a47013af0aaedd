/*
 * Sets up the garage on a headless device and drives it through taps on its widgets. The
 * constructor resets the game's statics and registers the garage as scene 0, with the bare menu
 * after it. Saved state has to be written before Open loads the scene; the lookups then go through
 * the live garage instance, so they need Open to have run.
 */
#include "garage/garage_scene.h"

#include "content/scenes/upgrade_scene.h"
#include "economy/game_enums.h"
#include "economy/prefs_codec.h"
#include "economy/store_manager.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/widget_input.h"
#include "services/sound_manager.h"

namespace testing_support {

// These statics outlive a test case, unlike the engine, so coins or a mute setting from an earlier
// case would otherwise leak into this one.
GarageSceneTest::GarageSceneTest() {
    StoreManager::totalCoins = 0;
    SoundManager::ismutesound = false;
    SoundManager::ismutemusic = false;
    engine.screen().width = 1080;
    engine.screen().height = 1920;
    engine.scenes().Add(content::kUpgradeSceneName, content::BuildUpgradeScene);
    engine.scenes().Add("Menu", [](engine::Engine& e) { e.CreateObject("Menu root"); });
}

void GarageSceneTest::FreshSave() {
    engine.System<engine::PrefsService>().Install(nullptr);
    // The wallet is a static beside the store, so emptying the store alone would leave the old
    // balance.
    StoreManager::totalCoins = 0;
}

void GarageSceneTest::Open(int progress) {
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, progress);
    engine.log().StartCapture();
    engine.log().ClearCaptured();
    engine.scenes().LoadNow(0);
    device.RunSeconds(1);
}

engine::SceneObject& GarageSceneTest::Find(const std::string& path) const {
    // The page is searched first, so a path found there wins over the same path under the garage
    // object.
    auto* found = garage().upgradePage->FindChild(path);
    if (!found) found = garage().object().FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

void GarageSceneTest::Click(const std::string& path) {
    device.Tap(engine.System<engine::WidgetInput>().ScreenCenterOf(Find(path)));
    device.RunFrames(2);
}

bool GarageSceneTest::Shown(const std::string& path) const { return Find(path).activeInHierarchy(); }

std::vector<int> GarageSceneTest::DisplaysShown() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < garage().upgrades.size(); ++i)
        if (garage().upgrades[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

std::vector<bool> GarageSceneTest::Saved() { return PrefsCodec::GetBoolArray(GameEnums::charactersBought); }

void GarageSceneTest::Save(const std::vector<bool>& unlocked) {
    PrefsCodec::SetBoolArray(GameEnums::charactersBought, unlocked);
}

}  // namespace testing_support
