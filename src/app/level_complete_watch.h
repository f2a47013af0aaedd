#pragma once
// Follows the level-complete sequence frame by frame for the autoplay bot and prints each of
// its events once, with the game time it happened at: the key flying in, the page, the stars,
// the score, coin and time labels counted up, the coins paid and the page's buttons.
#include <ostream>
#include <set>
#include <string>

#include "platform/core/engine.h"

namespace app {

class LevelCompleteWatch {
public:
    LevelCompleteWatch(engine::Engine& engine, std::ostream& out);

    // Looks at this frame; true once the page has paid its coins and counted everything up.
    bool Step();
    // Prints `event` with the game time, the first time it is seen.
    void Note(const std::string& event);

private:
    void WatchKey();
    void WatchPage();

    engine::Engine& engine_;
    std::ostream& out_;
    int walletBefore_;
    bool paid_ = false;
    bool counted_ = false;
    std::set<std::string> seen_;
};

}  // namespace app
