#pragma once
// The screen drag that slides a block one cell in a direction: long enough to read as a swipe
// wherever the block stands.
#include "levels/direction.h"
#include "platform/core/vec.h"

namespace app {

engine::Vec2 ScreenDrag(levels::Direction direction);

}  // namespace app
