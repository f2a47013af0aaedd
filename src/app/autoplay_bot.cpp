#include "app/autoplay_bot.h"

#include <cmath>

#include "app/board_reading.h"
#include "app/level_complete_watch.h"
#include "app/swipe_gesture.h"
#include "flow/help_handler.h"
#include "flow/level_selection_handler.h"
#include "levels/block_numbering.h"
#include "levels/solver.h"
#include "platform/render/camera.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"

namespace app {
namespace {
constexpr int kFramesToWaitForPlay = 5 * 60;
constexpr int kFramesPerSlide = 60;
constexpr int kFramesForDrive = 8 * 60;
// The page pays 3.3 s after the car arrives, 5.3 s with a key, and counts the time up until 7.6 s.
constexpr int kFramesForLevelComplete = 12 * 60;
constexpr int kMaxSlidesPerLevel = 200;

DriveCarOnComplete* Car(engine::Engine& e) { return e.FindObjectOfType<DriveCarOnComplete>(); }

// The slide direction nearest to a direction on the ground.
levels::Direction DirectionOf(engine::Vec3 v) {
    if (std::abs(v.x) > std::abs(v.z)) return v.x > 0 ? levels::Direction::right : levels::Direction::left;
    return v.z > 0 ? levels::Direction::forward : levels::Direction::back;
}
}  // namespace

bool AutoplayBot::Solved() const {
    auto* car = Car(device_.engine());
    return car && car->driving();
}

bool AutoplayBot::FollowLevelComplete() {
    LevelCompleteWatch watch(device_.engine(), out_);
    watch.Note("car arrived");
    return device_.RunUntil([&watch] { return watch.Step(); }, kFramesForLevelComplete);
}

bool AutoplayBot::WaitForPlay() {
    return device_.RunUntil([] { return PuzzleTiles::Instance && PuzzleController::movingActive; }, kFramesToWaitForPlay);
}

std::optional<HintedSlide> AutoplayBot::ShownHint() const {
    auto* help = BaseGame::HelpHandler::Instance.get();
    engine::SceneObject* hint = help ? help->ShownHint(LevelSelectionHandler::currentLevel) : nullptr;
    if (!hint) return std::nullopt;
    for (std::size_t i = 0; i < hint->childCount(); ++i) {
        const engine::SceneObject& arrow = hint->child(i);
        if (!arrow.activeSelf()) continue;
        // The block under the arrow, slid the way the arrow points.
        for (const auto& block : PuzzleTiles::Instance->blocksList) {
            if (!block) continue;
            engine::Vec3 d = block->position() - arrow.position();
            if (d.x * d.x + d.z * d.z < 1e-4f) return HintedSlide{block.get(), DirectionOf(arrow.forward())};
        }
    }
    return std::nullopt;
}

bool AutoplayBot::Swipe(engine::SceneObject& block, levels::Direction direction, BotResult& result) {
    auto* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vec3 p = camera->WorldToScreenPoint(block.position());
    engine::Vec2 from{p.x, p.y};
    device_.Drag(from, from + ScreenDrag(direction));
    bool ended = device_.RunUntil([this] { return PuzzleController::movingActive || Solved(); }, kFramesPerSlide);
    ++result.slides;
    return ended;
}

bool AutoplayBot::SlideOnce(BotResult& result) {
    if (auto hinted = ShownHint()) {
        out_ << "hint: slide " << hinted->block->name() << " " << levels::directionName(hinted->direction) << "\n";
        return Swipe(*hinted->block, hinted->direction, result);
    }
    auto reading = ReadBoard(*PuzzleTiles::Instance);
    if (!reading) return false;
    levels::SolveOptions options;
    options.firstMoveBlocks = reading->unlockedBlocks;
    auto solution = levels::solve(reading->rule, reading->state, options);
    if (solution.status != levels::SolveStatus::solved || solution.moves.empty()) {
        out_ << "solver: " << levels::statusName(solution.status) << "\n";
        return false;
    }
    const levels::Move move = solution.moves.front();
    auto& block = *PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(move.block)];
    bool ended = Swipe(block, move.direction, result);
    out_ << "slide " << block.name() << " " << levels::directionName(move.direction) << "\n";
    return ended;
}

BotResult AutoplayBot::Play(int levels) {
    BotResult result;
    for (int played = 0; played < levels; ++played) {
        if (!WaitForPlay()) {
            result.stop = "the level never opened for swipes";
            break;
        }
        out_ << "level " << LevelSelectionHandler::currentLevel << " started\n";
        int slides = 0;
        while (!Solved() && slides < kMaxSlidesPerLevel && SlideOnce(result)) ++slides;
        if (!Solved()) {
            result.stop = "could not solve level " + std::to_string(LevelSelectionHandler::currentLevel);
            break;
        }
        out_ << "solved level " << LevelSelectionHandler::currentLevel << " in " << slides << " slides\n";
        if (!device_.RunUntil([this] { return !Solved(); }, kFramesForDrive)) {
            result.stop = "the drive did not finish";
            break;
        }
        ++result.levelsSolved;
        out_ << "drive finished\n";
        if (!FollowLevelComplete()) {
            result.stop = "the level-complete page did not pay its coins";
            break;
        }
        result.stop = "the level-complete page has paid; moving on to the next level is not built yet";
        break;
    }
    if (result.stop.empty()) result.stop = "played every level asked for";
    out_ << "bot stopped: " << result.stop << "\n";
    return result;
}

}  // namespace app
