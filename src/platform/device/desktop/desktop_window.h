#pragma once
// A GLFW window with an OpenGL 3.3 core context. Resizable and high-DPI aware: the engine
// works in framebuffer pixels, which on such screens outnumber the window's coordinates.
// F11 toggles fullscreen and Escape leaves it. Mouse, touch and keys go to the engine through
// an InputBridge, a game pad's buttons as the keys they stand for.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/vec.h"
#include "platform/device/desktop/back_buffer_copy.h"
#include "platform/device/desktop/expected.h"
#include "platform/device/desktop/gamepad_keys.h"
#include "platform/device/desktop/input_bridge.h"

struct GLFWwindow;

namespace engine {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title;
    bool visible = true;
    // A depth buffer in the window's own framebuffer (frames drawn elsewhere need none).
    bool depth = true;
};

class DesktopWindow {
public:
    // Fails with a message starting "no display: " when there is no screen to open on, and
    // "no OpenGL 3.3: " when the driver cannot give the context.
    static Expected<std::unique_ptr<DesktopWindow>> Open(Input& input, const WindowOptions& options);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    GLFWwindow* handle() const { return window_; }
    bool ShouldClose() const;
    void PollEvents();
    // Like PollEvents, first waiting up to `seconds` for an event to come.
    void WaitEvents(double seconds);
    void SwapBuffers();
    void SetSwapInterval(int frames);
    // From now on shows frames by copying boxes of the back buffer to the screen instead of
    // swapping, so the back buffer keeps its picture, where the window system can.
    void ShowByCopies();
    // Null unless frames are shown so.
    const BackBufferCopy* backBufferCopy() const { return backBufferCopy_.get(); }
    // Called when the window system lost what the window showed (uncovered, say) and wants
    // it shown again.
    void OnRefresh(std::function<void()> listener) { refresh_ = std::move(listener); }
    // Seconds on the window system's steady clock.
    double Now() const;

    Vec2 windowSize() const { return windowSize_; }
    Vec2 framebufferSize() const { return framebufferSize_; }
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    // Called with the new framebuffer size whenever it changes.
    void OnFramebufferResized(std::function<void(int, int)> listener) { resized_ = std::move(listener); }
    // Called with true when the window is minimised and false when it is restored.
    void OnIconified(std::function<void(bool)> listener) { iconified_ = std::move(listener); }
    InputBridge& input() { return input_; }

    // The functions the window registers with the window system. Tests call them the same way
    // to stand in for a user.
    static void CursorPosCallback(GLFWwindow* window, double x, double y);
    static void MouseButtonCallback(GLFWwindow* window, int button, int action, int mods);
    static void KeyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void WindowSizeCallback(GLFWwindow* window, int width, int height);
    static void FramebufferSizeCallback(GLFWwindow* window, int width, int height);
    static void IconifyCallback(GLFWwindow* window, int iconified);
    static void RefreshCallback(GLFWwindow* window);

private:
    DesktopWindow(GLFWwindow* window, Input& input);
    static DesktopWindow* From(GLFWwindow* window);
    void SizesChanged(Vec2 windowSize, Vec2 framebufferSize);

    void PollGamepad();

    GLFWwindow* window_;
    InputBridge input_;
    GamepadKeys gamepad_;
    Vec2 windowSize_, framebufferSize_;
    bool fullscreen_ = false;
    // Where the window was before going fullscreen, to come back to.
    int restoreX_ = 0, restoreY_ = 0, restoreWidth_ = 0, restoreHeight_ = 0;
    std::function<void(int, int)> resized_;
    std::function<void(bool)> iconified_;
    std::function<void()> refresh_;
    std::unique_ptr<BackBufferCopy> backBufferCopy_;
};

}  // namespace engine
