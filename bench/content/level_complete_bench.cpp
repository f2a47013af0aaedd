// The level-complete sequence headless: from the key that completes level 1 until the page has
// paid its coins (fade, page entrance, stars, count-ups, ten flying coins), about 200 frames.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/scenes/game_scene.h"
#include "economy/game_enums.h"
#include "flow/game_manager.h"
#include "platform/device/headless/headless_device.h"
#include "platform/store/prefs_service.h"
#include "puzzle/puzzle_controller.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(RB_SOURCE_DIR) / "levels";

void BM_LevelCompleteUntilPaid(benchmark::State& state) {
    engine::Engine e;
    e.scenes().Add("GameScene 1", [](engine::Engine& en) {
        content::BuildGameScene(en, {.levelsDirectory = kLevels, .developmentKeys = true});
    });
    engine::HeadlessDevice device(e);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // No key on the way, so every pass pays 3.3 s after the key.
        BaseGame::GameManager::totalCompletes = 0;
        e.scenes().LoadNow(0);
        device.RunUntil([] { return PuzzleController::movingActive; }, 120);
        int before = engine::CurrentPrefs().GetInt(GameEnums::totalCoins, 0);
        state.ResumeTiming();
        device.PressKey(static_cast<int>(engine::Key::L));
        frames = 1;
        while (engine::CurrentPrefs().GetInt(GameEnums::totalCoins, 0) == before && frames < 600) {
            device.RunFrames(1);
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LevelCompleteUntilPaid)->Unit(benchmark::kMillisecond);

}  // namespace
