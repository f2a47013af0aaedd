#include "app/autoplay_bot.h"

#include "app/level_complete_watch.h"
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
// The page pays 3.3 s after the car arrives, 5.3 s with a key, and counts the time up until 7.6 s.
constexpr int kFramesForLevelComplete = 12 * 60;
constexpr int kMaxSlidesPerLevel = 200;
constexpr float kMovedDistance = 0.01f;

DriveCarOnComplete* Car(engine::Engine& e) { return e.FindObjectOfType<DriveCarOnComplete>(); }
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

bool AutoplayBot::SlideOnce(BotResult& result) {
    SlidePlan plan = PlanSlide();
    if (!plan.slide) {
        if (!plan.solverStatus.empty()) out_ << "solver: " << plan.solverStatus << "\n";
        return false;
    }
    const engine::SceneObject& block = *plan.slide->block;
    const engine::Vec3 before = block.position();
    device_.Drag(plan.slide->from, plan.slide->to);
    bool ended = device_.RunUntil([this] { return PuzzleController::movingActive || Solved(); }, kFramesPerSlide);
    // Only a swipe that moved its block is a slide; one that did not would repeat for ever.
    if ((block.position() - before).Length() < kMovedDistance) {
        out_ << "swipe did not move " << plan.slide->blockName << " " << plan.slide->direction << "\n";
        return false;
    }
    ++result.slides;
    out_ << (plan.slide->hinted ? "hint: slide " : "slide ") << plan.slide->blockName << " " << plan.slide->direction
         << "\n";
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
