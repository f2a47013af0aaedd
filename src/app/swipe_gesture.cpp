/*
 * Turns a slide direction into a 120-pixel drag along one screen axis, y up, so back gives (0,
 * -120).
 */
#include "app/swipe_gesture.h"

namespace app {

namespace {
constexpr float kSwipePixels = 120;
}  // namespace

engine::Vec2 ScreenDrag(levels::Direction direction) {
    switch (direction) {
        case levels::Direction::right: return {kSwipePixels, 0};
        case levels::Direction::left: return {-kSwipePixels, 0};
        case levels::Direction::forward: return {0, kSwipePixels};
        case levels::Direction::back: return {0, -kSwipePixels};
    }
    // Only a value matching no case gets here.
    return {};
}

}  // namespace app
