#include "app/autoplay_bot.h"

#include "app/bot_chest_room.h"
#include "app/bot_daily_bonus.h"
#include "app/level_complete_watch.h"
#include "app/slide_planner.h"
#include "economy/game_enums.h"
#include "flow/level_selection_handler.h"
#include "platform/store/prefs_service.h"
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
constexpr int kKeysForChests = 3;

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
    out_ << "slide " << plan.slide->blockName << " " << plan.slide->direction << "\n";
    return ended;
}

void AutoplayBot::VisitDaily() {
    DailyVisit visit = VisitDailyBonus(device_);
    if (!visit.opened)
        out_ << "daily bonus: the gift button did not open it\n";
    else if (visit.paid > 0)
        out_ << "daily bonus: claimed " << visit.paid << " coins\n";
    else
        out_ << "daily bonus: " << visit.status << "\n";
}

bool AutoplayBot::VisitChests() {
    if (engine::CurrentPrefs().GetInt(GameEnums::keysCollected) < kKeysForChests) return true;
    // The keys video is not offered to the bot yet.
    ChestVisit visit = VisitChestRoom(device_, [] { return false; });
    if (!visit.entered) {
        out_ << "chest room: " << visit.problem << "\n";
        return false;
    }
    out_ << "chest room: opened " << visit.chestsOpened << " chests in " << visit.turns << " turns for "
         << visit.coins << " coins\n";
    if (!visit.back) out_ << "chest room: " << visit.problem << "\n";
    return visit.back;
}

BotResult AutoplayBot::Play(int levels) {
    BotResult result;
    for (int played = 0; played < levels; ++played) {
        if (!WaitForPlay()) {
            result.stop = "the level never opened for swipes";
            break;
        }
        out_ << "level " << LevelSelectionHandler::currentLevel << " started\n";
        if (claimDaily_) VisitDaily();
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
        if (visitChests_ && !VisitChests()) {
            result.stop = "the chest room did not bring the bot back";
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
