/*
 * Follows window events through to the engine's input and screen size. A test hands events to the
 * window's callbacks and then usually runs a frame, after which the engine's input shows the
 * presses and releases of that frame. Pointer positions are given in framebuffer pixels with y up
 * and converted to window coordinates on the way in. Fullscreen and resizing are handled inside
 * the callbacks, so they can be checked without a frame.
 */
#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "desktop_fixture.h"

namespace engine::test {
namespace {

// The window system cannot be made to invent events, so the test calls the very functions
// the window registered with it, as the window system would.
class WindowInputTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopOptions o = Offscreen(300, 400);
        // A real window is needed for its handle and callbacks, but it stays hidden. With vsync
        // off, frames don't wait for the display.
        o.offscreen = false;
        o.window.visible = false;
        o.vsync = false;
        Open(o);
    }
    GLFWwindow* handle() { return device_->window().handle(); }
    // Window coordinates (y down) of a framebuffer pixel (y up).
    Vec2 WindowPoint(Vec2 pixel) {
        Vec2 w = device_->window().windowSize(), f = device_->window().framebufferSize();
        // The two sizes differ on scaled displays. With a 300 x 400 window over 600 x 800 pixels,
        // pixel (40, 300) becomes (20, (800 - 300) * 400 / 800) = (20, 250).
        return {pixel.x * w.x / f.x, (f.y - pixel.y) * w.y / f.y};
    }
    void MoveTo(Vec2 pixel) {
        Vec2 p = WindowPoint(pixel);
        DesktopWindow::CursorPosCallback(handle(), p.x, p.y);
    }
    void Frame() { device_->RunFrame(1.0f / 60); }
};

TEST_F(WindowInputTest, APressAndDragReachTheEngineInFramebufferPixelsWithYUp) {
    if (!device_) return;
    const Input& input = engine_.input();
    EXPECT_EQ(engine_.screen().width, static_cast<int>(device_->window().framebufferSize().x));
    EXPECT_EQ(engine_.screen().height, static_cast<int>(device_->window().framebufferSize().y));

    // The cursor moves before the button goes down, because the press is recorded where the
    // pointer is at that moment.
    MoveTo({40, 300});
    DesktopWindow::MouseButtonCallback(handle(), GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    Frame();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_NEAR(input.pressPosition().x, 40, 0.5f);
    EXPECT_NEAR(input.pressPosition().y, 300, 0.5f);

    MoveTo({120, 250});
    Frame();
    // Going down is true for one frame only, while held lasts until the release.
    EXPECT_FALSE(input.pointerWentDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_NEAR(input.pointerPosition().x, 120, 0.5f);
    EXPECT_NEAR(input.pointerPosition().y, 250, 0.5f);

    // Move and release fall into the same frame, and the final position must still arrive with the
    // release.
    MoveTo({200, 100});
    DesktopWindow::MouseButtonCallback(handle(), GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    Frame();
    EXPECT_TRUE(input.pointerWentUp());
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_NEAR(input.pointerPosition().x, 200, 0.5f);
    EXPECT_NEAR(input.pointerPosition().y, 100, 0.5f);
}

TEST_F(WindowInputTest, OnlyTheLeftButtonIsThePointer) {
    if (!device_) return;
    MoveTo({50, 50});
    DesktopWindow::MouseButtonCallback(handle(), GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS, 0);
    Frame();
    EXPECT_FALSE(engine_.input().pointerWentDown());
}

TEST_F(WindowInputTest, KeysArriveAsTheEnginesCodes) {
    if (!device_) return;
    DesktopWindow::KeyCallback(handle(), GLFW_KEY_L, 0, GLFW_PRESS, 0);
    DesktopWindow::KeyCallback(handle(), GLFW_KEY_DELETE, 0, GLFW_PRESS, 0);
    // Q gets a repeat without any press before it, so a repeat counted as a press would show up
    // here.
    DesktopWindow::KeyCallback(handle(), GLFW_KEY_Q, 0, GLFW_REPEAT, 0);
    Frame();
    EXPECT_TRUE(engine_.input().keyWentDown(Key::L));
    EXPECT_TRUE(engine_.input().keyWentDown(Key::Delete));
    EXPECT_FALSE(engine_.input().keyWentDown('Q')) << "a held key's repeats are not new presses";
    DesktopWindow::KeyCallback(handle(), GLFW_KEY_ESCAPE, 0, GLFW_PRESS, 0);
    Frame();
    EXPECT_TRUE(engine_.input().keyWentDown(Key::Escape)) << "outside fullscreen the game sees Escape";
}

TEST_F(WindowInputTest, F11TogglesFullscreenAndEscapeLeavesItWithoutReachingTheGame) {
    if (!device_) return;
    DesktopWindow::KeyCallback(handle(), GLFW_KEY_F11, 0, GLFW_PRESS, 0);
    // The key callback switches at once, before any frame runs. Escape below must then be used up
    // by leaving fullscreen, so the next frame brings the game no key.
    ASSERT_TRUE(device_->window().fullscreen());
    DesktopWindow::KeyCallback(handle(), GLFW_KEY_ESCAPE, 0, GLFW_PRESS, 0);
    Frame();
    EXPECT_FALSE(device_->window().fullscreen());
    EXPECT_FALSE(engine_.input().keyWentDown(Key::Escape));
}

TEST_F(WindowInputTest, TheScreenFollowsTheFramebufferWhenTheWindowIsResized) {
    if (!device_) return;
    DesktopWindow::FramebufferSizeCallback(handle(), 360, 640);
    // The screen and the render target take the new size within the callback itself.
    EXPECT_EQ(engine_.screen().width, 360);
    EXPECT_EQ(engine_.screen().height, 640);
    EXPECT_EQ(device_->renderer().target()->width(), 360);
    // Minimised: nothing to draw into, and frames go on.
    DesktopWindow::FramebufferSizeCallback(handle(), 0, 0);
    EXPECT_EQ(engine_.screen().height, 0);
    // With a framebuffer of 0 x 0 the frame must still run through, but issue no draw calls.
    Frame();
    EXPECT_EQ(device_->renderer().lastFrame().drawCalls, 0);
}

}  // namespace
}  // namespace engine::test
