/*
 * Plays levels through the device as a player would: it taps buttons, presses keys and drags
 * blocks, then runs frames until the scene shows the outcome or a frame limit ends the wait. Play
 * drives it all, one round per level start: enter the game, wait until the board takes swipes, run
 * the errands the plan asks for, solve or give up the level, then move on from the score page. The
 * steps mostly report failure as false, and Play turns the ones that end a run into the stop
 * reason. The counts gather in one BotResult passed by reference, and the transcript goes to out_.
 */
#include "app/autoplay_bot.h"

#include <algorithm>
#include <optional>

#include "app/bot_chest_room.h"
#include "app/bot_daily_bonus.h"
#include "app/level_complete_watch.h"
#include "app/slide_planner.h"
#include "content/scenes/upgrade_scene.h"
#include "economy/game_enums.h"
#include "economy/prefs_codec.h"
#include "economy/store_manager.h"
#include "economy/upgrade_handler.h"
#include "flow/game_manager.h"
#include "flow/level_selection_handler.h"
#include "platform/sdk/local_rewarded_video.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_input.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/slide_hint.h"
#include "puzzle/slide_log.h"
#include "puzzle/puzzle_tiles.h"
#include "services/rate_pop_handler.h"
#include "ui/ui_handler_base.h"
#include "ui/page_numbers.h"

namespace app {
namespace {
// These limits count frames, not clock time. Each one is the longest a wait may last; the wait
// ends as soon as its condition holds.
constexpr int kFramesToWaitForPlay = 8 * 60;
constexpr int kFramesPerSlide = 60;
constexpr int kFramesForDrive = 8 * 60;
constexpr int kFramesForPage = 6 * 60;
// The hint's search on the hardest level takes a few hundred frames' shares of work.
constexpr int kFramesForHint = 60 * 60;
// The score screen counts up for a few seconds before Next takes clicks.
constexpr int kFramesForScoreScreen = 20 * 60;
constexpr int kFramesForVideo = 10 * 60;
// The page pays 3.3 s after the car arrives, 5.3 s with a key, and counts the time up until 7.6 s.
constexpr int kFramesForLevelComplete = 12 * 60;
// Bounds the loop in SolveLevel, so a level ends even if the planner keeps finding slides that
// never solve it.
constexpr int kMaxSlidesPerLevel = 200;
// The hint key, and the slide of a level at which the bot asks for its paid hint.
constexpr int kHintKey = 'H';
// Compared with the slides already made, so 3 means just before the fourth slide.
constexpr int kPaidHintSlide = 3;
constexpr int kFramesBarStill = 30;
// Two fails continue at once or through the pre-fail page; the fourth leaves the level.
constexpr int kFailsPerGiveUp = 4;
// Used both ways: a block that moved less than this after a swipe did not slide, and one this
// close to its old place after an undo is back.
constexpr float kMovedDistance = 0.01f;
constexpr int kKeysForChests = 3;
// Kept short because it only probes whether a level's button is on the page now shown; a miss
// leads to a page turn.
constexpr int kFramesForPageTurn = 30;

DriveCarOnComplete* Car(engine::Engine& e) { return e.FindObjectOfType<DriveCarOnComplete>(); }

// Null when the rewarded video service is of another type, so callers check before use.
engine::LocalRewardedVideo* LocalVideo() {
    return dynamic_cast<engine::LocalRewardedVideo*>(&engine::CurrentServices().rewardedVideo());
}

BaseGame::UIHandlerBase* Controller() { return BaseGame::UIHandlerBase::Instance.get(); }

// The page is an index from 0 into the controller's list. A missing controller, a list too short
// or an empty entry all count as not shown.
bool PageShown(int page) {
    auto* controller = Controller();
    if (!controller || page >= static_cast<int>(controller->pages.size())) return false;
    auto* object = controller->pages[static_cast<std::size_t>(page)].get();
    return object && object->activeInHierarchy();
}
}  // namespace

// True only while the car drives, so it turns true when the level is solved and false again when
// the drive ends; SolveLevel relies on both changes. The car is kept between calls and searched
// for again once it is missing or inactive.
bool AutoplayBot::Solved() const {
    if (!car_ || !car_->object().activeInHierarchy()) car_ = Car(device_.engine());
    return car_ && car_->driving();
}

void AutoplayBot::Tap(const engine::Button& button) {
    device_.Tap(device_.engine().System<engine::WidgetInput>().ScreenCenterOf(button.object()));
}

// Gives null when the button is not ready within maxFrames, so the caller must check before
// tapping.
engine::Button* AutoplayBot::WaitForButton(const std::string& name, int maxFrames) {
    auto& input = device_.engine().System<engine::WidgetInput>();
    // Ready when a tap on its centre would press it: nothing (a curtain, a popup) lies over it,
    // and it stands still (a button sliding past with its panel is gone by the release).
    std::optional<engine::Vec2> last;
    // Has to run at least twice to succeed: the first call finds no earlier centre and only
    // records one, and a later call succeeds if the centre is exactly the same.
    auto find = [&]() -> engine::Button* {
        auto* object = device_.engine().Find(name);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        // The hit test lays out every widget on screen, so a button that cannot take a press yet
        // is passed over without one.
        if (!button || !button->IsInteractable()) return nullptr;
        const engine::Vec2 centre = input.ScreenCenterOf(*object);
        const bool still = last && *last == centre;
        last = centre;
        return still && input.ButtonAt(centre) == button ? button : nullptr;
    };
    device_.RunUntil([&] { return find() != nullptr; }, maxFrames);
    // Asks once more because the wait yields only true or false. The centre recorded by the last
    // check still matches, so a button found there is found again.
    return find();
}

// True means the tap was made, not that it had the wanted effect; callers that depend on the
// effect check the page or the scene afterwards.
bool AutoplayBot::Press(const std::string& name, int maxFrames) {
    auto* button = WaitForButton(name, maxFrames);
    if (!button) return false;
    Tap(*button);
    // Gives the game time to act on the tap. GiveUpOnce and MoveOn look at the shown page straight
    // after this returns.
    device_.RunFrames(2);
    return true;
}

bool AutoplayBot::ComingSoon() const {
    auto* controller = Controller();
    return controller && controller->comingSoonPopup && controller->comingSoonPopup->activeInHierarchy();
}

// Keeps the life record of the current controller, so that SceneChanged can later tell whether
// that controller is gone.
void AutoplayBot::RememberScene() {
    auto* controller = Controller();
    scene_ = controller ? controller->life() : nullptr;
}

// Also true when no controller was remembered, so a wait on it means something only after
// RememberScene found one.
bool AutoplayBot::SceneChanged() const { return !scene_ || !scene_->alive; }

bool AutoplayBot::EnterGame(BotResult& result) {
    auto& scenes = device_.engine().scenes();
    const std::string game = BaseGame::UIHandlerBase::GameSceneName;
    // Play comes through here every round; a run already in the game scene skips the boot and menu
    // steps.
    if (scenes.activeName() == game && !scenes.loadPending()) return true;
    // The boot scene moves on to the menu by itself; the menu waits for its start button.
    device_.RunUntil([&] { return scenes.activeName() != "Boot"; }, kFramesForPage);
    if (scenes.activeName() != game) {
        if (plan_.fromMenu) {
            if (!ChooseLevelOnMenu(result)) return false;
        } else {
            if (!Press("Start", kFramesForPage)) return false;
            out_ << "start pressed on the menu\n";
        }
    }
    return device_.RunUntil([&] { return scenes.activeName() == game; }, kFramesForPage);
}

// The order matters: the garage visit ends back on the level-select page, and only then is the
// level's button looked for.
bool AutoplayBot::ChooseLevelOnMenu(BotResult& result) {
    if (!PageShown(BaseGame::MenuPage::Levels) && !Press("Levels", kFramesForPage)) return false;
    if (!VisitGarageFromMenu(result)) return false;
    // The buttons are counted only after the handler has started, since both the clamp and the
    // number of page turns rest on that count.
    if (!device_.RunUntil([] { return LevelSelectionHandler::Instance && LevelSelectionHandler::Instance->started(); },
                          kFramesForPage))
        return false;
    const int buttons = static_cast<int>(LevelSelectionHandler::Instance->lvlButtons.size());
    // Keeps the saved level within the buttons there are: with 20 buttons a saved 23 becomes 20.
    // The inner max keeps the upper bound at 1 when there are no buttons, because clamp needs its
    // bounds in order.
    const int level = std::clamp(engine::CurrentPrefs().GetInt(GameEnums::levelsCompleted, 1), 1, std::max(buttons, 1));
    const std::string name = "Level " + std::to_string(level);
    // Off its page a button is off the screen: page on until a tap would reach it.
    for (int turn = 0; turn <= buttons && !WaitForButton(name, kFramesForPageTurn); ++turn)
        if (!Press("Next", kFramesForPage)) return false;
    // Also reached when the page turns run out; the press then waits its own limit for the button
    // and fails if it never becomes ready.
    if (!Press(name, kFramesForPage)) return false;
    out_ << "chose level " << level << " on the level-select screen\n";
    return true;
}

// The watch advances one step per check of the wait, so the wait itself drives it. False means the
// watch had not finished within the limit.
bool AutoplayBot::FollowLevelComplete() {
    LevelCompleteWatch watch(device_.engine(), out_);
    watch.Note("car arrived");
    return device_.RunUntil([&watch] { return watch.Step(); }, kFramesForLevelComplete);
}

bool AutoplayBot::WaitForPlay() {
    // A player starts once the curtain over the level start is down.
    auto curtainDown = [] {
        auto* controller = Controller();
        // A missing controller or animator counts as the curtain still being up, so play is not
        // taken as open before both exist.
        return controller && controller->fadeAnimator && !controller->fadeAnimator->object().activeInHierarchy();
    };
    return device_.RunUntil(
        [&] {
            return PuzzleTiles::Instance && PuzzleController::movingActive && !BaseGame::GameManager::PlayStands() &&
                   curtainDown();
        },
        kFramesToWaitForPlay);
}

// False when there is no slide to make, when the swipe moved nothing, or when the slide did not
// end in time. SolveLevel stops sliding on any of these.
bool AutoplayBot::SlideOnce(BotResult& result) {
    SlidePlan plan = PlanSlide();
    if (!plan.slide) {
        if (!plan.solverStatus.empty()) out_ << "solver: " << plan.solverStatus << "\n";
        return false;
    }
    const engine::SceneObject& block = *plan.slide->block;
    // Taken before the drag, as both the check for movement and the undo compare the block with
    // this place.
    const engine::Vec3 before = block.position();
    device_.Drag(plan.slide->from, plan.slide->to);
    // The car setting off ends the wait too, so the solving slide need not wait for the board to
    // take swipes again.
    bool ended = device_.RunUntil([this] { return PuzzleController::movingActive || Solved(); }, kFramesPerSlide);
    // Only a swipe that moved its block is a slide; one that did not would repeat for ever.
    if ((block.position() - before).Length() < kMovedDistance) {
        out_ << "swipe did not move " << plan.slide->blockName << " " << plan.slide->direction << "\n";
        return false;
    }
    // Counted before a possible undo, so a slide that is taken back stays in the count.
    ++result.slides;
    out_ << (plan.slide->hinted ? "hint: slide " : "slide ") << plan.slide->blockName << " " << plan.slide->direction
         << "\n";
    // The counter comes last in the condition, so it advances only for slides that ended and left
    // the level unsolved. Nothing here resets it between levels: with undoEvery 5, the 5th, 10th
    // and 15th such slides are taken back, whatever level they fall in.
    if (ended && plan_.undoEvery > 0 && !Solved() && ++slidesForUndo_ % plan_.undoEvery == 0)
        UndoSlide(block, before, plan.slide->blockName, result);
    return ended;
}

bool AutoplayBot::AskForHint(BotResult& result) {
    auto* hint = SlideHint::Instance.get();
    if (!hint || !hint->CanShow()) return false;
    // Read before the key press, because the request itself may use up the free hint and the
    // answer decides whether a video has to be dealt with.
    const bool free = hint->freeHintLeft();
    device_.PressKey(kHintKey);
    // A video closed early pays no hint, and the transcript has said so.
    if (!free && (!AnswerOfferedVideo("hint", result) || plan_.videos == BotVideos::Close)) return false;
    // A hard board's hint is thought out over many frames.
    device_.RunUntil([hint] { return !hint->thinking(); }, kFramesForHint);
    // A separate, shorter wait: once the search is over, the hint only has to appear. A search
    // that outlasted its own limit normally ends here as no hint shown.
    if (!device_.RunUntil([hint] { return hint->showing(); }, kFramesForPage)) {
        out_ << "hint: none shown\n";
        return false;
    }
    ++result.hints;
    out_ << (free ? "hint: free\n" : "hint: for a video\n");
    return true;
}

void AutoplayBot::UndoSlide(const engine::SceneObject& block, engine::Vec3 before, const std::string& name,
                            BotResult& result) {
    if (!SlideLog::Instance || !SlideLog::Instance->CanChange()) return;
    device_.PressKey(static_cast<int>(engine::Key::Back));
    device_.RunUntil([] { return PuzzleController::movingActive; }, kFramesPerSlide);
    // The reverse of the check in SlideOnce: here a block still away from its old place is the
    // failure.
    if ((block.position() - before).Length() >= kMovedDistance) {
        out_ << "undo did not take back " << name << "\n";
        return;
    }
    ++result.undos;
    out_ << "undo: " << name << " back\n";
}

// Succeeds only when the level is solved and the drive after it has ended too.
bool AutoplayBot::SolveLevel(BotResult& result) {
    int slides = 0;
    while (!Solved() && slides < kMaxSlidesPerLevel) {
        // Whether a hint came is ignored, since SlideOnce plans a slide either way. Every pass
        // that goes on raises slides, so each of the two requests is made at most once a level.
        if (plan_.hints && (slides == 0 || slides == kPaidHintSlide)) AskForHint(result);
        // A failed slide only ends the loop; the check after it decides, so a level whose car is
        // already driving still counts as solved.
        if (!SlideOnce(result)) break;
        ++slides;
    }
    if (!Solved()) return false;
    out_ << "solved level " << LevelSelectionHandler::currentLevel << " in " << slides << " slides\n";
    return device_.RunUntil([this] { return !Solved(); }, kFramesForDrive);
}

bool AutoplayBot::WaitForScoreScreen() {
    if (!FollowLevelComplete()) return false;
    // The vehicle bar fills after the coins; a vehicle unlocks only once it stands still.
    auto* controller = Controller();
    auto* bar = controller ? controller->fishProgressBar.get() : nullptr;
    if (!bar) return true;
    // A start value no normal fill matches, so the first check only records the fill. From a bar
    // resting at 0.4, check 1 gives 0, check 2 gives 1, and check 31 reaches the 30 needed.
    float last = -1;
    int still = 0;
    return device_.RunUntil(
        [&] {
            still = bar->fillAmount() == last ? still + 1 : 0;
            last = bar->fillAmount();
            return still >= kFramesBarStill;
        },
        kFramesForScoreScreen);
}

// No prompt counts as success; false means a prompt was up and one of its buttons could not be
// pressed.
bool AutoplayBot::AnswerRatePrompt() {
    RatePopHandler* prompt = RatePopHandler::instance.get();
    if (!prompt || !prompt->object().activeInHierarchy()) return true;
    // Three stars and thank-you: a headless run opens no store page.
    if (!Press("Rate star 3", kFramesForPage) || !Press("Thank you", kFramesForPage)) return false;
    out_ << "rate prompt answered: 3 stars, thank you\n";
    return true;
}

bool AutoplayBot::MoveOn() {
    if (!AnswerRatePrompt() || !Press("Next", kFramesForScoreScreen)) return false;
    out_ << "next pressed\n";
    // Both cases need no vehicle choice. Play checks for the coming-soon popup itself and ends the
    // run there.
    if (ComingSoon() || !PageShown(BaseGame::GamePage::VehicleSelection)) return true;
    out_ << "vehicle selection shown\n";
    return SelectShownVehicle();
}

bool AutoplayBot::SelectShownVehicle() {
    if (!Press("Select", kFramesForPage)) return false;
    out_ << "vehicle selected: " << BaseGame::UpgradeHandler::selectedCar << "\n";
    return true;
}

namespace {
// The first locked coin vehicle the wallet pays for; -1 for none. Entries past the saved
// record's end are locked.
int AffordableCoinVehicle(const BaseGame::UpgradeHandler& garage) {
    const std::vector<bool> unlocked = PrefsCodec::GetBoolArray(GameEnums::charactersBought);
    for (int vehicle : garage.coinBasedUpgrades) {
        const auto v = static_cast<std::size_t>(vehicle);
        // Vehicle 0 is passed over, which also keeps -1 free to mean none. The sign is tested
        // first, so a negative entry is never used as an index.
        if (vehicle <= 0 || v >= garage.upgrades.size() || v >= garage.prices.size()) continue;
        if (v < unlocked.size() && unlocked[v]) continue;
        // The garage's order decides, not the price: with 600 coins and prices of 500 then 200,
        // the 500 one is returned; with 300 coins, the 200 one.
        if (StoreManager::GetCoins() >= garage.prices[v]) return vehicle;
    }
    return -1;
}
}  // namespace

// True only when the buying went through and Select was pressed, after which Play expects the
// level to start again. Nothing affordable gives false before the garage is opened.
bool AutoplayBot::BuyVehicles(BotResult& result) {
    // The garage of the game scene waits, inactive, on the vehicle-selection page.
    auto* garage = device_.engine().FindObjectOfType<BaseGame::UpgradeHandler>(true);
    if (!garage || AffordableCoinVehicle(*garage) < 0) return false;
    if (!Press("Vehicle", kFramesForPage) || !device_.RunUntil([] { return PageShown(BaseGame::GamePage::VehicleSelection); }, kFramesForPage))
        return false;
    out_ << "garage opened\n";
    return BuyEachAffordable(*garage, result) && SelectShownVehicle();
}

bool AutoplayBot::BuyEachAffordable(const BaseGame::UpgradeHandler& garage, BotResult& result) {
    // The choice is made anew after each purchase, as both the wallet and the unlocked record have
    // changed. With 1000 coins and vehicles at 300 and 500, both are bought and 200 coins remain.
    for (int vehicle = AffordableCoinVehicle(garage); vehicle >= 0; vehicle = AffordableCoinVehicle(garage)) {
        const int price = garage.prices[static_cast<std::size_t>(vehicle)];
        if (!Press("Vehicle " + std::to_string(vehicle), kFramesForPage) || !Press("Buy", kFramesForPage)) return false;
        // The same vehicle still being locked and affordable means the purchase did not take;
        // stopping here keeps the loop from repeating it for ever.
        if (AffordableCoinVehicle(garage) == vehicle) return false;
        ++result.vehiclesBought;
        out_ << "vehicle " << vehicle << " bought for " << price << " coins\n";
    }
    return true;
}

bool AutoplayBot::VisitGarageFromMenu(BotResult& result) {
    auto& scenes = device_.engine().scenes();
    if (!Press("Garage", kFramesForPage) ||
        !device_.RunUntil([&] { return scenes.activeName() == content::kUpgradeSceneName && !scenes.loadPending(); },
                          kFramesForPage))
        return false;
    out_ << "garage opened from the level-select page\n";
    auto* garage = device_.engine().FindObjectOfType<BaseGame::UpgradeHandler>();
    // The result counts purchases over the whole run, so this visit's own are found by comparing
    // with the count at its start.
    const int before = result.vehiclesBought;
    if (plan_.buyVehicles && garage && !BuyEachAffordable(*garage, result)) return false;
    // Select drives the last vehicle bought; Back keeps the one selected.
    const bool bought = result.vehiclesBought > before;
    if (bought ? !SelectShownVehicle() : !Press("Back", kFramesForPage)) return false;
    if (!device_.RunUntil([&] { return scenes.activeName() == "Menu" && PageShown(BaseGame::MenuPage::Levels); }, kFramesForPage))
        return false;
    out_ << "back on the level-select page\n";
    return true;
}

bool AutoplayBot::GiveUpOnce() {
    if (!Press("Pause", kFramesForPage) || !PageShown(BaseGame::GamePage::Pause)) return false;
    return Press("Give up", kFramesForPage);
}

void AutoplayBot::AnswerVideo(engine::LocalRewardedVideo& video, BotResult& result) {
    if (plan_.videos == BotVideos::Close) {
        auto* screen = device_.engine().Find("Rewarded video");
        device_.RunFrames(2);
        // Without a close button the video is neither counted nor waited for.
        if (!screen || !screen->FindChild("Screen/Close") || !Press("Close", kFramesForPage)) return;
        ++result.videosClosed;
        out_ << "video closed early\n";
    } else {
        // Headless runs need not sit through the clip.
        if (!plan_.sitThroughVideos) video.FinishShowing();
        ++result.videosWatched;
        out_ << "video watched\n";
    }
    // Waits until the video is gone, so that the next tap does not land on it.
    device_.RunUntil([&video] { return !video.isShowing(); }, kFramesForVideo);
}

// True means a video was shown and answered, even one closed early. Callers for whom only a full
// video pays check the plan's setting themselves.
bool AutoplayBot::AnswerOfferedVideo(const std::string& offer, BotResult& result) {
    auto* video = LocalVideo();
    device_.RunFrames(3);
    if (!video || !video->isShowing()) {
        out_ << offer << " offered, no video to show\n";
        return false;
    }
    AnswerVideo(*video, result);
    return true;
}

// Success is judged by the scene being replaced. After a video that earns nothing the scene stays,
// the wait runs out, and GiveUpLevel goes on to Retry.
bool AutoplayBot::SkipForVideo(BotResult& result) {
    auto* controller = Controller();
    // Offered from the third fail of a scene, never on the first level.
    if (!controller || !controller->skipLevel || !controller->skipLevel->activeSelf()) return false;
    auto* skip = WaitForButton("Skip level", kFramesForPage);
    if (!skip) return false;
    Tap(*skip);
    if (!AnswerOfferedVideo("skip", result)) return false;
    // A paid skip shows its notice and reloads the scene.
    return device_.RunUntil([this] { return SceneChanged(); }, kFramesForPage);
}

// With four fails a give-up: fail 1 returns to play, fail 2 brings the pre-fail page and Continue,
// fail 3 returns to play, and fail 4 takes No thanks to the level-failed page. That adds 4 fails
// and 3 continues, followed by either a skip or a retry.
AutoplayBot::FailEnd AutoplayBot::GiveUpLevel(BotResult& result) {
    for (int fail = 1; fail <= kFailsPerGiveUp; ++fail) {
        if (!GiveUpOnce()) return FailEnd::Stuck;
        ++result.fails;
        out_ << "gave up (fail " << fail << ")\n";
        if (fail % 2 == 1) {
            // Every other fail goes on at once.
            if (!device_.RunUntil([] { return PageShown(BaseGame::GamePage::InGame); }, kFramesForPage)) return FailEnd::Stuck;
            ++result.continues;
            continue;
        }
        if (!device_.RunUntil([] { return PageShown(BaseGame::GamePage::PreFail); }, kFramesForPage)) return FailEnd::Stuck;
        if (fail < kFailsPerGiveUp) {
            if (!Press("Continue", kFramesForPage)) return FailEnd::Stuck;
            ++result.continues;
            out_ << "continued\n";
            continue;
        }
        if (!Press("No thanks", kFramesForPage) || !device_.RunUntil([] { return PageShown(BaseGame::GamePage::LevelFailed); }, kFramesForPage))
            return FailEnd::Stuck;
        out_ << "level failed page shown\n";
    }
    if (SkipForVideo(result)) {
        ++result.levelsSkipped;
        out_ << "level skipped\n";
        return FailEnd::Skipped;
    }
    if (!Press("Retry", kFramesForPage)) return FailEnd::Stuck;
    ++result.retries;
    out_ << "retry pressed\n";
    return FailEnd::Retried;
}

// The outcome goes only to the transcript; a bonus that cannot be claimed does not stop the run.
void AutoplayBot::VisitDaily() {
    DailyVisit visit = VisitDailyBonus(device_);
    if (!visit.opened)
        out_ << "daily bonus: the gift button did not open it\n";
    else if (visit.paid > 0)
        out_ << "daily bonus: claimed " << visit.paid << " coins\n";
    else
        out_ << "daily bonus: " << visit.status << "\n";
}

bool AutoplayBot::TakeKeysVideo(BotResult& result) {
    if (!Press("Watch", kFramesForPage) || !AnswerOfferedVideo("keys video", result)) return false;
    // Only a video watched to the end earns the keys, so a closed one is reported as false to the
    // chest room visit.
    return plan_.videos == BotVideos::Complete;
}

// Too few keys counts as success, so Play simply goes on. False means the room was not entered or
// not left again, and Play stops the run.
bool AutoplayBot::VisitChests(BotResult& result) {
    if (engine::CurrentPrefs().GetInt(GameEnums::keysCollected) < kKeysForChests) return true;
    ChestVisit visit = VisitChestRoom(device_, [this, &result] { return TakeKeysVideo(result); });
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
    // The level last given up. With failEvery 3 and two levels done, turn 3 is given up; after a
    // retry the turn is still 3, and this match makes the bot solve the level instead of failing
    // it again.
    int gaveUpOn = 0;
    // Solved and skipped levels both count towards the target; a retry or a garage visit starts
    // another round without counting.
    while (result.levelsSolved + result.levelsSkipped < levels) {
        // Looked at only between rounds, so a request made during a level takes effect once that
        // round is over.
        if (plan_.endRequested && plan_.endRequested()) {
            result.stop = "the game was asked to end";
            result.askedToEnd = true;
            break;
        }
        if (!EnterGame(result)) {
            result.stop = "the menu never led into the game";
            break;
        }
        if (!WaitForPlay()) {
            result.stop = "the level never opened for swipes";
            break;
        }
        // Done once the level is open, so it holds this scene's controller, and before the garage
        // or a skip can replace the scene that their waits compare with.
        RememberScene();
        const int level = LevelSelectionHandler::currentLevel;
        out_ << "level " << level << " started\n";
        if (claimDaily_) VisitDaily();
        // Selecting in the garage starts the level again with the new vehicle.
        if (plan_.buyVehicles && BuyVehicles(result)) {
            // Waits for the old scene to go; otherwise the next round could take its still open
            // board for the new level.
            if (!device_.RunUntil([this] { return SceneChanged(); }, kFramesForPage)) {
                result.stop = "the garage did not lead back to the level";
                break;
            }
            continue;
        }
        const int turn = result.levelsSolved + result.levelsSkipped + 1;
        if (plan_.failEvery > 0 && turn % plan_.failEvery == 0 && gaveUpOn != level) {
            gaveUpOn = level;
            if (GiveUpLevel(result) == FailEnd::Stuck) {
                result.stop = "giving up level " + std::to_string(level) + " got stuck";
                break;
            }
            continue;
        }
        if (!SolveLevel(result)) {
            result.stop = "could not solve level " + std::to_string(level);
            break;
        }
        // Counted as soon as the drive ends, so the level stays in the result even if the score
        // page or the chest room then stops the run.
        ++result.levelsSolved;
        out_ << "drive finished\n";
        if (!WaitForScoreScreen()) {
            result.stop = "the level-complete page did not pay its coins";
            break;
        }
        if (visitChests_ && !VisitChests(result)) {
            result.stop = "the chest room did not bring the bot back";
            break;
        }
        // The last level asked for ends on its paid page.
        if (result.levelsSolved + result.levelsSkipped == levels) break;
        if (!MoveOn()) {
            result.stop = "the level-complete page did not lead to the next level";
            break;
        }
        if (ComingSoon()) {
            result.stop = "the last level's coming-soon popup";
            break;
        }
    }
    // No reason was set, so the target was reached, including a target of 0 for which the loop
    // never runs.
    if (result.stop.empty()) result.stop = "played every level asked for";
    out_ << "bot stopped: " << result.stop << "\n";
    return result;
}

}  // namespace app
