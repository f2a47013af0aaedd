#pragma once
// One slide through the real input path: a drag on the screen from the block's picture in the
// slide's direction, then the frames the slide takes.
#include "levels/board_state.h"
#include "platform/device/headless/headless_device.h"

namespace app {

// False when there is no camera or the slide did not end within its frames.
bool SwipeBlock(engine::HeadlessDevice& device, const levels::Move& move);

}  // namespace app
