/*
 * Turns pad buttons into key codes. Poll reads the buttons into a State, and KeysDown compares it
 * with the last one and keeps it for the next call.
 */
#include "platform/device/desktop/gamepad_keys.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/input/input.h"

namespace engine {
namespace {

// Entries follow the order of GamepadKeys::Button, as does the buttons table in Poll; the index
// alone ties them together.
constexpr std::array<Key, GamepadKeys::kCount> kKeys = {Key::Enter, Key::Escape, Key::Tab, Key::Up,
                                                         Key::Right, Key::Down,   Key::Left};

}  // namespace

std::vector<int> GamepadKeys::KeysDown(const State& now) {
    std::vector<int> keys;
    for (std::size_t b = 0; b < now.size(); ++b)
        if (now[b] && !last_[b]) keys.push_back(static_cast<int>(kKeys[b]));
    last_ = now;
    return keys;
}

std::vector<int> GamepadKeys::Poll() {
    // Stays all false without a pad, so unplugging one releases its buttons, and a button held on
    // reconnecting counts as a new press.
    State now{};
#ifndef __EMSCRIPTEN__
    // The browser build has no pad mappings; a pad there is left to the page.
    GLFWgamepadstate pad;
    if (glfwJoystickIsGamepad(GLFW_JOYSTICK_1) && glfwGetGamepadState(GLFW_JOYSTICK_1, &pad)) {
        const int buttons[kCount] = {GLFW_GAMEPAD_BUTTON_A,       GLFW_GAMEPAD_BUTTON_B,          GLFW_GAMEPAD_BUTTON_Y,
                                     GLFW_GAMEPAD_BUTTON_DPAD_UP, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT, GLFW_GAMEPAD_BUTTON_DPAD_DOWN,
                                     GLFW_GAMEPAD_BUTTON_DPAD_LEFT};
        for (int b = 0; b < kCount; ++b) now[static_cast<std::size_t>(b)] = pad.buttons[buttons[b]] == GLFW_PRESS;
    }
#endif
    return KeysDown(now);
}

}  // namespace engine
