#pragma once
// The JSON summary of an autoplay run: every saved key of the game that is present, and the
// game's counters.
#include <string>

#include "app/autoplay_bot.h"

namespace app {

std::string RunReport(const BotResult& result);

}  // namespace app
