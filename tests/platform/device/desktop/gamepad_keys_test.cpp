/*
 * Checks that GamepadKeys reports a button only in the call where it goes down, by feeding one pad
 * a run of states. The order matters, as each answer depends on the state passed before.
 */
#include "platform/device/desktop/gamepad_keys.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace engine {
namespace {

TEST(GamepadKeys, EachButtonCountsOnceWhenItGoesDownAsTheKeyItStandsFor) {
    GamepadKeys pad;
    GamepadKeys::State state{};
    EXPECT_TRUE(pad.KeysDown(state).empty());
    state[GamepadKeys::Left] = true;
    state[GamepadKeys::A] = true;
    EXPECT_EQ(pad.KeysDown(state), (std::vector<int>{static_cast<int>(Key::Enter), static_cast<int>(Key::Left)}));
    EXPECT_TRUE(pad.KeysDown(state).empty()) << "held is not pressed again";
    state[GamepadKeys::A] = false;
    state[GamepadKeys::Y] = true;
    state[GamepadKeys::Up] = true;
    // Left is still held here, so only the two new buttons are reported.
    EXPECT_EQ(pad.KeysDown(state), (std::vector<int>{static_cast<int>(Key::Tab), static_cast<int>(Key::Up)}));
    state = {};
    pad.KeysDown(state);
    state[GamepadKeys::A] = true;
    EXPECT_EQ(pad.KeysDown(state), (std::vector<int>{static_cast<int>(Key::Enter)})) << "pressed again after release";
}

}  // namespace
}  // namespace engine
