/*
 * Plays the game scene from outside, watching the game's own static state to learn when a step is
 * over. OpenLevel comes first, since NextSlide reads the board it opens and Slide needs that board
 * to be there. A move goes in as a screen drag, so the camera and input handling take part.
 */
#include "game_scene_play.h"

#include "app/board_reading.h"
#include "app/swipe_gesture.h"
#include "content/scenes/game_scene.h"
#include "platform/render/camera.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/prefs_service.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"

namespace bench {

bool OpenLevel(engine::HeadlessDevice& device, int level) {
    engine::Engine& e = device.engine();
    // A store that is already installed is kept, so progress carries over between calls on one
    // engine.
    if (!e.FindSystem<engine::PrefsService>()) e.System<engine::PrefsService>().Install(std::make_unique<engine::MemoryPrefs>());
    // The level is captured by value because the scene list keeps this builder after the call
    // returns.
    e.scenes().Add("GameScene 1", [level](engine::Engine& en) {
        content::BuildGameScene(en, {.levelsDirectory = kShippedLevels, .testingLevel = level});
    });
    e.scenes().LoadNow(e.scenes().IndexOf("GameScene 1"));
    return device.RunUntil([] { return PuzzleTiles::Instance && PuzzleController::movingActive; }, 300);
}

std::optional<levels::Move> NextSlide() {
    if (!PuzzleTiles::Instance) return std::nullopt;
    auto reading = app::ReadBoard(*PuzzleTiles::Instance);
    if (!reading) return std::nullopt;
    levels::SolveOptions options;
    // Locked blocks may not make the first move.
    options.firstMoveBlocks = reading->unlockedBlocks;
    auto solution = levels::solve(reading->rule, reading->state, options);
    if (solution.status != levels::SolveStatus::solved || solution.moves.empty()) return std::nullopt;
    return solution.moves.front();
}

bool Slide(engine::HeadlessDevice& device, const levels::Move& move) {
    auto& block = *PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(move.block)];
    auto* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vec3 p = camera->WorldToScreenPoint(block.position());
    engine::Vec2 from{p.x, p.y};
    device.Drag(from, from + app::ScreenDrag(move.direction));
    // Gives the swipe time to take effect; movingActive could otherwise still be true from before
    // it and end the wait at once.
    device.RunFrames(2);
    // A slide that solves the level leads into the drive, so either state counts as its end.
    return device.RunUntil([&device] { return PuzzleController::movingActive || Driving(device.engine()); }, 60);
}

bool Driving(engine::Engine& engine) {
    auto* car = engine.FindObjectOfType<DriveCarOnComplete>();
    return car && car->driving();
}

}  // namespace bench
