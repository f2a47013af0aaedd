#include "scenes/played_scene.h"

#include "content/scenes/game_scene.h"
#include "economy/game_enums.h"
#include "platform/store/prefs_service.h"
#include "puzzle/puzzle_controller.h"
#include "support/shipped_levels.h"

namespace testing_support {

PlayedSceneTest::PlayedSceneTest() {
    engine.screen().width = 1080;
    engine.screen().height = 1920;
    engine.scenes().Add("GameScene 1", [](engine::Engine& e) {
        content::BuildGameScene(e, {.levelsDirectory = ShippedLevels()});
    });
}

void PlayedSceneTest::Load(int level) {
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, level);
    engine.log().StartCapture();
    engine.scenes().LoadNow(0);
    device.RunFrames(1);
    engine.log().SetEnabled(true);
}

void PlayedSceneTest::WaitForPlay() {
    ASSERT_TRUE(device.RunUntil([] { return PuzzleController::movingActive; }, 120));
}

}  // namespace testing_support
