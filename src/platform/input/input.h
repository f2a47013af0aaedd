#pragma once
// Pointer (touch or left mouse button) and keys for the current frame. Devices queue events
// between frames; each frame sees what arrived since the last one.
#include <unordered_set>
#include <vector>

#include "platform/core/vec.h"

namespace engine {

enum class Key {
    Tab = 9,
    Enter = 13,
    Space = ' ',
    L = 'L',
    Delete = 127,
    Escape = 27,
    F11 = 300,
    Back = 301,
    Left = 302,
    Right = 303,
    Up = 304,
    Down = 305,
};

// One device event as the frame received it. Positions are screen pixels, y growing upwards.
struct InputEvent {
    enum class Kind { Down, Up, Move, Key };
    Kind kind;
    Vec2 position;
    int key;

    bool operator==(const InputEvent&) const = default;
};

class Input {
public:
    // Device side: called between frames. Positions are screen pixels, y growing upwards.
    void QueuePointerDown(Vec2 position);
    void QueuePointerUp(Vec2 position);
    void QueuePointerMove(Vec2 position);
    void QueueKeyDown(int keyCode);

    // Frame side.
    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }
    // Where this frame's press happened (a press and release in one frame keeps both).
    Vec2 pressPosition() const { return pressPosition_; }
    bool keyWentDown(int keyCode) const { return keysDown_.count(keyCode) > 0; }
    bool keyWentDown(Key key) const { return keyWentDown(static_cast<int>(key)); }

    // The events this frame took, in the order they arrived (what a recording keeps).
    const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }
    void Queue(const InputEvent& event) { queue_.push_back(event); }

    // Called by the engine at the start of each frame.
    void BeginFrame();

private:
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> frameEvents_;
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool held_ = false;
    Vec2 position_{};
    Vec2 pressPosition_{};
    std::unordered_set<int> keysDown_;
};

}  // namespace engine
