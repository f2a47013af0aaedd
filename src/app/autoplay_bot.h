#pragma once
// A bot that plays the game through the real input path: it reads the board, asks the level
// solver for the best next slide among the blocks it may move, and swipes that block on the
// screen. It prints one line per event and stops where the game stops.
#include <ostream>
#include <string>

#include "platform/device/headless/headless_device.h"

namespace app {

struct BotResult {
    int levelsSolved = 0;
    int slides = 0;
    // Why the bot stopped.
    std::string stop;
};

class AutoplayBot {
public:
    AutoplayBot(engine::HeadlessDevice& device, std::ostream& out) : device_(device), out_(out) {}

    BotResult Play(int levels);
    // Claim the daily bonus at every level start.
    void ClaimDailyBonus(bool claim) { claimDaily_ = claim; }
    // Open the chest room from the level-complete page whenever three keys are held.
    void VisitChestRooms(bool visit) { visitChests_ = visit; }

private:
    bool WaitForPlay();
    // Prints the level-complete sequence as it happens; false when the page never paid.
    bool FollowLevelComplete();
    // One slide chosen by the solver; false when no slide could be made.
    bool SlideOnce(BotResult& result);
    bool Solved() const;

    void VisitDaily();
    // False when the room was entered but did not lead back.
    bool VisitChests();

    engine::HeadlessDevice& device_;
    std::ostream& out_;
    bool claimDaily_ = false;
    bool visitChests_ = false;
};

}  // namespace app
