#pragma once
// The bot's visit to the chest room from the level-complete page: it presses the chest button,
// opens three chests a turn, asks for a keys video when the room offers one and the caller
// wants it, and goes back to the level-complete page.
#include <functional>
#include <string>

#include "platform/device/headless/headless_device.h"

namespace app {

struct ChestVisit {
    bool entered = false;
    int chestsOpened = 0;
    int coins = 0;
    int turns = 0;
    bool back = false;
    // What went wrong, if anything.
    std::string problem;
};

// `takeKeysVideo` is asked each time the room offers its video; it presses the offer and
// answers the video, and returns whether the video paid.
ChestVisit VisitChestRoom(engine::HeadlessDevice& device, const std::function<bool()>& takeKeysVideo);

}  // namespace app
