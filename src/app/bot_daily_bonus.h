#pragma once
// The bot's visit to the daily bonus: it opens the popup with the in-game gift button, claims
// what the popup offers and closes it again, all through the pointer.
#include <string>

#include "platform/device/headless/headless_device.h"

namespace app {

struct DailyVisit {
    bool opened = false;
    int paid = 0;
    // What the popup said before the claim.
    std::string status;
};

DailyVisit VisitDailyBonus(engine::HeadlessDevice& device);

}  // namespace app
