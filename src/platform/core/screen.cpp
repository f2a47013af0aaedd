/*
 * Takes the safe-area bands off the screen's size, in float pixels.
 */
#include "platform/core/screen.h"

#include <algorithm>

namespace engine {

float Screen::safeWidth() const {
    return std::max(0.0f, static_cast<float>(width) - safeArea.left - safeArea.right);
}

// Height 100 with bands of 60 and 60 gives 0, not -20.
float Screen::safeHeight() const {
    return std::max(0.0f, static_cast<float>(height) - safeArea.top - safeArea.bottom);
}

}  // namespace engine
