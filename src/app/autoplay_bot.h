#pragma once
// A bot that plays the game through the real input path: while a tutorial hint is up it slides
// the block the hint shows the way it points; otherwise it reads the board, asks the level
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

private:
    bool WaitForPlay();
    // Prints the level-complete sequence as it happens; false when the page never paid.
    bool FollowLevelComplete();
    // One slide chosen by the solver; false when no slide could be made.
    bool SlideOnce(BotResult& result);
    bool Solved() const;

    engine::HeadlessDevice& device_;
    std::ostream& out_;
};

}  // namespace app
