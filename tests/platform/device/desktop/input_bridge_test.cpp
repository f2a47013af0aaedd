/*
 * Feeds window events to the bridge and reads the result back from the engine's input or from the
 * bridge itself. The bridge scales cursor positions by the sizes it was last given, so the sizes
 * come before the first move. Button changes show as went-down or went-up only after BeginFrame,
 * which is why it follows each event before the checks.
 */
#include "platform/device/desktop/input_bridge.h"

#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace engine {
namespace {

TEST(InputBridge, ScalesWindowPointsToFramebufferPixelsAndTurnsYUp) {
    Input input;
    InputBridge bridge(input);
    // A high-DPI screen: twice as many framebuffer pixels as window units.
    bridge.SetSizes({400, 300}, {800, 600});
    bridge.CursorMoved(100, 50);
    bridge.LeftButton(true);
    input.BeginFrame();
    EXPECT_TRUE(input.pointerWentDown());
    // The scale is 2, so x is 100 * 2 = 200, and y counts from the bottom: 600 - 50 * 2 = 500.
    EXPECT_EQ(input.pressPosition(), (Vec2{200, 500}));
    bridge.CursorMoved(400, 300);
    bridge.LeftButton(false);
    input.BeginFrame();
    EXPECT_TRUE(input.pointerWentUp());
    EXPECT_EQ(input.pointerPosition(), (Vec2{800, 0}));
}

TEST(InputBridge, AMinimisedWindowKeepsThePointerWhereItWas) {
    Input input;
    InputBridge bridge(input);
    bridge.SetSizes({100, 100}, {100, 100});
    bridge.CursorMoved(10, 90);
    bridge.SetSizes({0, 0}, {0, 0});
    // With a window of no size there is no scale to apply, so this move is dropped and (10, 100 -
    // 90) stands.
    bridge.CursorMoved(50, 50);
    EXPECT_EQ(bridge.pointer(), (Vec2{10, 10}));
}

TEST(InputBridge, PressingTwiceIsOnePress) {
    Input input;
    InputBridge bridge(input);
    bridge.LeftButton(true);
    input.BeginFrame();
    // No release came between, so the button is still held and no new press begins.
    bridge.LeftButton(true);
    input.BeginFrame();
    EXPECT_FALSE(input.pointerWentDown());
    EXPECT_TRUE(input.pointerHeld());
}

// Letters and digits give their upper-case character, both Enter keys give the same carriage
// return, and a key without a code gives nullopt, not zero.
TEST(InputBridge, KeyCodes) {
    struct Case {
        int windowKey;
        std::optional<int> code;
    };
    for (Case c :
         {Case{GLFW_KEY_A, 'A'}, Case{GLFW_KEY_L, 'L'}, Case{GLFW_KEY_Z, 'Z'}, Case{GLFW_KEY_7, '7'},
          Case{GLFW_KEY_SPACE, ' '}, Case{GLFW_KEY_DELETE, 127}, Case{GLFW_KEY_ESCAPE, 27},
          Case{GLFW_KEY_BACKSPACE, static_cast<int>(Key::Back)}, Case{GLFW_KEY_F11, static_cast<int>(Key::F11)},
          Case{GLFW_KEY_ENTER, '\r'}, Case{GLFW_KEY_KP_ENTER, '\r'}, Case{GLFW_KEY_TAB, static_cast<int>(Key::Tab)},
          Case{GLFW_KEY_LEFT, static_cast<int>(Key::Left)}, Case{GLFW_KEY_RIGHT, static_cast<int>(Key::Right)},
          Case{GLFW_KEY_UP, static_cast<int>(Key::Up)}, Case{GLFW_KEY_DOWN, static_cast<int>(Key::Down)},
          Case{GLFW_KEY_F1, std::nullopt}, Case{GLFW_KEY_LEFT_SHIFT, std::nullopt}}) {
        EXPECT_EQ(InputBridge::KeyCode(c.windowKey), c.code) << "window key " << c.windowKey;
    }
}

}  // namespace
}  // namespace engine
