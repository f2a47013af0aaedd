#pragma once
// Turns window events into the engine's input: the left mouse button (and touches, which the
// window system delivers as the primary button) becomes the pointer, in framebuffer pixels
// with y growing upwards; keys become key codes (letters and digits as their upper-case ASCII
// code, Delete 127, Escape 27, Backspace the Back key, F11 as Key::F11).
//
// Window positions arrive in window coordinates (y down), which differ from framebuffer
// pixels on high-DPI screens; the bridge scales by the two sizes it is told.
#include <optional>

#include "platform/core/vec.h"
#include "platform/input/input.h"

namespace engine {

class InputBridge {
public:
    explicit InputBridge(Input& input) : input_(input) {}

    void SetSizes(Vec2 windowSize, Vec2 framebufferSize);

    void CursorMoved(double windowX, double windowY);
    void LeftButton(bool pressed);
    // A key went down (repeats excluded by the caller). Keys the game has no code for are
    // dropped.
    void KeyPressed(int windowKey);
    // A key in the engine's own codes (a game pad's button standing for it).
    void QueueKeyCode(int code) { input_.QueueKeyDown(code); }

    // The engine's code for a window key, if it has one.
    static std::optional<int> KeyCode(int windowKey);
    Vec2 pointer() const { return pointer_; }

private:
    Input& input_;
    Vec2 windowSize_{1, 1};
    Vec2 framebufferSize_{1, 1};
    Vec2 pointer_{};
    bool held_ = false;
};

}  // namespace engine
