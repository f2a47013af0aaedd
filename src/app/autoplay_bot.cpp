#include "app/autoplay_bot.h"

#include "app/slide_planner.h"
#include "flow/level_selection_handler.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"

namespace app {
namespace {
constexpr int kFramesToWaitForPlay = 5 * 60;
constexpr int kFramesPerSlide = 60;
constexpr int kFramesForDrive = 8 * 60;
constexpr int kMaxSlidesPerLevel = 200;
DriveCarOnComplete* Car(engine::Engine& e) { return e.FindObjectOfType<DriveCarOnComplete>(); }
}  // namespace

bool AutoplayBot::Solved() const {
    auto* car = Car(device_.engine());
    return car && car->driving();
}

bool AutoplayBot::WaitForPlay() {
    return device_.RunUntil([] { return PuzzleTiles::Instance && PuzzleController::movingActive; }, kFramesToWaitForPlay);
}

bool AutoplayBot::SlideOnce(BotResult& result) {
    SlidePlan plan = PlanSlide();
    if (!plan.slide) {
        if (!plan.solverStatus.empty()) out_ << "solver: " << plan.solverStatus << "\n";
        return false;
    }
    device_.Drag(plan.slide->from, plan.slide->to);
    bool ended = device_.RunUntil([this] { return PuzzleController::movingActive || Solved(); }, kFramesPerSlide);
    ++result.slides;
    out_ << "slide " << plan.slide->blockName << " " << plan.slide->direction << "\n";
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
        result.stop = "the level-complete sequence is not built yet, so the game stops after the drive";
        break;
    }
    if (result.stop.empty()) result.stop = "played every level asked for";
    out_ << "bot stopped: " << result.stop << "\n";
    return result;
}

}  // namespace app
