#pragma once
// A bot that plays the game through the real input path, from the boot scene on: it presses the
// menu's start button (or, asked to, visits the garage from the level-select screen and picks the
// next level there). While a
// tutorial hint is up it slides the block the hint shows the way it points; otherwise it reads
// the board, asks the level solver for the best next slide among the blocks it may move and
// swipes that block on the screen. It waits for the level-complete page and presses Next, level
// after level. On request it gives up levels from the pause page and takes the offers that
// follow. It prints one line per event and stops where the game stops.
#include <functional>
#include <ostream>
#include <string>

#include "app/app_options.h"
#include "platform/core/handle.h"
#include "platform/device/headless/headless_device.h"

namespace BaseGame {
class UpgradeHandler;
}  // namespace BaseGame
class DriveCarOnComplete;

namespace engine {
class Button;
class LocalRewardedVideo;
}  // namespace engine

namespace app {

struct BotResult {
    int levelsSolved = 0;
    int levelsSkipped = 0;
    int slides = 0;
    int fails = 0;
    int continues = 0;
    int retries = 0;
    int videosWatched = 0;
    int videosClosed = 0;
    int vehiclesBought = 0;
    int undos = 0;
    int hints = 0;
    // Why the bot stopped.
    std::string stop;
    // It stopped because the game was asked to end (not a fault).
    bool askedToEnd = false;
};

struct BotPlan {
    // Give up every K-th level; 0 never.
    int failEvery = 0;
    BotVideos videos = BotVideos::Complete;
    bool buyVehicles = false;
    // Enter the game through the level-select page instead of the start button.
    bool fromMenu = false;
    // Watched videos run to their end instead of being cut short (a recorded run holds only
    // input).
    bool sitThroughVideos = false;
    // Takes back every K-th slide with the undo key, where undo is allowed (0: never).
    int undoEvery = 0;
    // Asks for the free hint at a level's first slide and a paid one at its fourth.
    bool hints = false;
    // Looked at before each level: the bot leaves the game where it stands when it holds.
    std::function<bool()> endRequested;
};

class AutoplayBot {
public:
    AutoplayBot(engine::HeadlessDevice& device, std::ostream& out, BotPlan plan = {})
        : device_(device), out_(out), plan_(plan) {}

    BotResult Play(int levels);
    // Claim the daily bonus at every level start.
    void ClaimDailyBonus(bool claim) { claimDaily_ = claim; }
    // Open the chest room from the level-complete page whenever three keys are held.
    void VisitChestRooms(bool visit) { visitChests_ = visit; }

private:
    enum class FailEnd { Retried, Skipped, Stuck };

    bool EnterGame(BotResult& result);
    // Opens the level-select page, visits the garage from there and presses the button of the
    // next level, paging to it.
    bool ChooseLevelOnMenu(BotResult& result);
    // The level-select page's garage button, then the garage's way back to that page: with
    // --buy-vehicles it buys there what the wallet pays for and drives the last one bought.
    bool VisitGarageFromMenu(BotResult& result);
    bool WaitForPlay();
    bool SolveLevel(BotResult& result);
    // Prints the level-complete sequence as it happens; false when the page never paid.
    bool FollowLevelComplete();
    // One slide chosen by the solver; false when no slide could be made.
    bool SlideOnce(BotResult& result);
    // The hint key, and the video it may offer; true when an arrow came up.
    bool AskForHint(BotResult& result);
    // The undo key after a slide, where undo is allowed; says whether it took the slide back.
    void UndoSlide(const engine::SceneObject& block, engine::Vec3 before, const std::string& name, BotResult& result);
    bool Solved() const;
    // The score screen has paid its coins and its vehicle bar has come to rest.
    bool WaitForScoreScreen();
    // Next on the level-complete page, then the vehicle selection when it comes up.
    bool MoveOn();
    // Opens the garage from the in-game page when the wallet pays for a locked coin vehicle,
    // buys every one it pays for and drives the last; true when it went to the garage.
    bool BuyVehicles(BotResult& result);
    // Buys each locked coin vehicle of the garage on show that the wallet pays for.
    bool BuyEachAffordable(const BaseGame::UpgradeHandler& garage, BotResult& result);
    // Presses the garage's select button and says which vehicle it made the driving one.
    bool SelectShownVehicle();
    // Answers the rate prompt when it is up over the level-complete page.
    bool AnswerRatePrompt();
    FailEnd GiveUpLevel(BotResult& result);
    bool GiveUpOnce();
    // The skip-level offer of the level-failed page; true when the level was skipped.
    bool SkipForVideo(BotResult& result);
    void AnswerVideo(engine::LocalRewardedVideo& video, BotResult& result);
    // After a video offer was pressed: answers the video, or says none came; true when one came.
    bool AnswerOfferedVideo(const std::string& offer, BotResult& result);

    // The shown button of that name, once it takes clicks (waiting up to `maxFrames`).
    engine::Button* WaitForButton(const std::string& name, int maxFrames);
    bool Press(const std::string& name, int maxFrames);
    void Tap(const engine::Button& button);
    bool ComingSoon() const;
    bool SceneChanged() const;
    void RememberScene();

    void VisitDaily();
    // Presses the chest room's video offer and answers the video; true when it paid.
    bool TakeKeysVideo(BotResult& result);
    // False when the room was entered but did not lead back.
    bool VisitChests(BotResult& result);

    engine::HeadlessDevice& device_;
    std::ostream& out_;
    BotPlan plan_;
    // The game scene's controller the bot last played on; gone once the scene reloads.
    engine::LifeRef scene_;
    // The level's car, found once rather than by a walk over the whole scene on every frame
    // the bot waits; looked for again once it is gone or inactive.
    mutable engine::Ref<DriveCarOnComplete> car_;
    int slidesForUndo_ = 0;
    bool claimDaily_ = false;
    bool visitChests_ = false;
};

}  // namespace app
