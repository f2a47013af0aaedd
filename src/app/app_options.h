#pragma once
// What the command line asks for.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/time/wall_clock.h"

namespace app {

// What every rewarded video does in an autoplay run.
enum class BotVideos { Complete, Close, None };

struct AppOptions {
    bool headless = false;
    std::optional<int> autoplayLevels;
    std::string dataDirectory;
    std::string levelsDirectory;
    // Plays this level at every level start when positive (for level designers).
    int level = 0;
    std::uint64_t seed = 1;
    bool json = false;
    // The bot gives up every K-th level (0: never) and takes the offers that follow.
    int failEvery = 0;
    BotVideos videos = BotVideos::Complete;
    // The bot buys each coin vehicle in the garage as soon as the wallet allows.
    bool buyVehicles = false;
    // The bot enters the game by choosing the next level on the menu's level-select page.
    bool fromMenu = false;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool developmentKeys = false;
    std::string screenshotFile;
    int screenshotFrames = 1;
    bool help = false;
    // The game's wall clock starts here instead of at the machine's time.
    std::optional<engine::WallTime> clock;
    // The bot claims the daily bonus at every level start.
    bool daily = false;
    // The bot opens the chest room whenever it holds three keys.
    bool chests = false;
    // The bot takes back every K-th slide with the undo key (0: never).
    int undoEvery = 0;
    // The bot asks for hints (a free one and a paid one a level).
    bool hints = false;
    // Where the run's input is written when it ends.
    std::string recordFile;
    // A recording to play back instead of taking input.
    std::string replayFile;
};

}  // namespace app
