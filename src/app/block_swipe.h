#pragma once
// One given slide through the real input path: the swipe the planner draws for it, then the
// frames the slide takes. For scenarios that play their own moves rather than the solver's.
#include "levels/board_state.h"
#include "platform/device/headless/headless_device.h"

namespace app {

// False when there is no camera or the slide did not end within its frames.
bool SwipeBlock(engine::HeadlessDevice& device, const levels::Move& move);

}  // namespace app
