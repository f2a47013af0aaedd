/*
 * Starts the shipped game scene on a headless device and steps it frame by frame for scenario
 * tests. Construction resets the game's statics and registers the scene; Load saves the level
 * number and builds it, WaitForPlay runs until swipes are taken, and CompleteWithKey chains both
 * and presses L. The time it returns is meant as the starting point for RunUntil.
 */
#include "scenes/played_scene.h"

#include "content/scenes/game_scene.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "flow/level_selection_handler.h"
#include "flow/timer.h"
#include "platform/store/prefs_service.h"
#include "puzzle/puzzle_controller.h"
#include "services/sound_manager.h"
#include "support/shipped_levels.h"

namespace testing_support {

namespace {
// The cases of a test program may share one process: each starts from the values the game's
// statics hold when the app starts.
void StartOfRun() {
    using BaseGame::GameManager;
    // Most values start at zero or false, but three stars, a time of 1 and level 1 do not, so a
    // blanket zeroing would be wrong.
    GameManager::isPause = false;
    GameManager::Score = 0;
    GameManager::coinsCollected = 0;
    GameManager::gameActive = false;
    GameManager::isBossLevel = false;
    GameManager::totalCompletes = 0;
    GameManager::completesCount = 0;
    GameManager::completesForChest = 0;
    GameManager::completesForChest2 = 0;
    BaseGame::UIHandlerBase::StartPageIndex = 0;
    BaseGame::UIHandlerBase::starsCollected = 3;
    BaseGame::UIHandlerBase::showFishUnlockOnLc = false;
    BaseGame::Timer::timeSpend = 1;
    PuzzleController::movingActive = false;
    LevelSelectionHandler::currentLevel = 1;
    StoreManager::totalCoins = 0;
    SoundManager::ismutesound = false;
    SoundManager::ismutemusic = false;
}
}  // namespace

PlayedSceneTest::PlayedSceneTest() {
    StartOfRun();
    engine.screen().width = 1080;
    engine.screen().height = 1920;
    // The builder runs at load time and reads developmentKeys through this, so a test can still
    // clear the flag in its body before calling Load.
    engine.scenes().Add("GameScene 1", [this](engine::Engine& e) {
        content::BuildGameScene(e, {.levelsDirectory = ShippedLevels(), .developmentKeys = developmentKeys});
    });
}

void PlayedSceneTest::Load(int level) {
    // Saved before the load, since the scene picks its level while it starts.
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, level);
    engine.log().StartCapture();
    engine.scenes().LoadNow(0);
    device.RunFrames(1);
    // Comes after the first frame, because the page controller switches the log off as the scene
    // starts.
    engine.log().SetEnabled(true);
}

void PlayedSceneTest::WaitForPlay() {
    ASSERT_TRUE(device.RunUntil([] { return PuzzleController::movingActive; }, 120));
}

double PlayedSceneTest::CompleteWithKey(int level) {
    Load(level);
    WaitForPlay();
    device.PressKey(static_cast<int>(engine::Key::L));
    return Now();
}

// The small tolerance absorbs rounding in the summed frame times, which could otherwise cost one
// frame too many.
void PlayedSceneTest::RunUntil(double from, double seconds) {
    while (Now() + 1e-6 < from + seconds) device.RunFrames(1);
}

}  // namespace testing_support
