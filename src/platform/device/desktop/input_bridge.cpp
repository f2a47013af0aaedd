/*
 * Feeds GLFW cursor, button and key events into the queue of the Input it refers to. SetSizes
 * gives the scale, CursorMoved converts and stores the position, and LeftButton sends that stored
 * position, so a press lands where the cursor last moved. New sizes take effect from the next
 * move, since the stored pointer is not rescaled.
 */
#include "platform/device/desktop/input_bridge.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace engine {

void InputBridge::SetSizes(Vec2 windowSize, Vec2 framebufferSize) {
    windowSize_ = windowSize;
    framebufferSize_ = framebufferSize;
}

void InputBridge::CursorMoved(double windowX, double windowY) {
    // A minimised window reports a zero size: keep the last pointer rather than divide by it.
    if (windowSize_.x <= 0 || windowSize_.y <= 0) return;
    // With an 800 x 600 window on a 1600 x 1200 framebuffer both scales are 2, so a cursor at
    // (100, 50) becomes (200, 1100).
    float sx = framebufferSize_.x / windowSize_.x, sy = framebufferSize_.y / windowSize_.y;
    pointer_ = {static_cast<float>(windowX) * sx, framebufferSize_.y - static_cast<float>(windowY) * sy};
    input_.QueuePointerMove(pointer_);
}

void InputBridge::LeftButton(bool pressed) {
    // Repeated reports of the same state are dropped, so presses and releases reach the queue in
    // strict turns, beginning with a press.
    if (pressed == held_) return;
    held_ = pressed;
    if (pressed)
        input_.QueuePointerDown(pointer_);
    else
        input_.QueuePointerUp(pointer_);
}

void InputBridge::KeyPressed(int windowKey) {
    if (auto code = KeyCode(windowKey)) input_.QueueKeyDown(*code);
}

std::optional<int> InputBridge::KeyCode(int windowKey) {
    // The window system numbers letters, digits and space as ASCII already.
    if ((windowKey >= GLFW_KEY_A && windowKey <= GLFW_KEY_Z) || (windowKey >= GLFW_KEY_0 && windowKey <= GLFW_KEY_9) ||
        windowKey == GLFW_KEY_SPACE)
        return windowKey;
    // Both Enter keys share one code; the keypad digits have GLFW numbers of their own and end in
    // the default.
    switch (windowKey) {
        case GLFW_KEY_DELETE:
            return static_cast<int>(Key::Delete);
        case GLFW_KEY_ESCAPE:
            return static_cast<int>(Key::Escape);
        case GLFW_KEY_BACKSPACE:
            return static_cast<int>(Key::Back);
        case GLFW_KEY_F11:
            return static_cast<int>(Key::F11);
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return static_cast<int>(Key::Enter);
        case GLFW_KEY_TAB:
            return static_cast<int>(Key::Tab);
        case GLFW_KEY_LEFT:
            return static_cast<int>(Key::Left);
        case GLFW_KEY_RIGHT:
            return static_cast<int>(Key::Right);
        case GLFW_KEY_UP:
            return static_cast<int>(Key::Up);
        case GLFW_KEY_DOWN:
            return static_cast<int>(Key::Down);
        default:
            return std::nullopt;
    }
}

}  // namespace engine
