/*
 * Gathers device events in a queue, which BeginFrame replays in arrival order into the state the
 * frame reads.
 */
#include "platform/input/input.h"

namespace engine {

using Kind = InputEvent::Kind;

void Input::QueuePointerDown(Vec2 p) { Queue({Kind::Down, p, 0}); }
void Input::QueuePointerUp(Vec2 p) { Queue({Kind::Up, p, 0}); }
void Input::QueuePointerMove(Vec2 p) { Queue({Kind::Move, p, 0}); }
void Input::QueueKeyDown(int keyCode) { Queue({Kind::Key, {}, keyCode}); }

void Input::BeginFrame() {
    // Only the per-frame flags and keys reset; held_ and the positions carry over. A press and
    // release in one frame sets both flags and leaves held_ false.
    wentDown_ = wentUp_ = false;
    keysDown_.clear();
    for (const InputEvent& e : queue_) {
        switch (e.kind) {
            case Kind::Down:
                wentDown_ = true;
                held_ = true;
                position_ = pressPosition_ = e.position;
                break;
            case Kind::Up:
                wentUp_ = true;
                held_ = false;
                position_ = e.position;
                break;
            case Kind::Move: position_ = e.position; break;
            case Kind::Key: keysDown_.insert(e.key); break;
        }
    }
    // After the swap queue_ holds the previous frame's events, hence the clear.
    frameEvents_.swap(queue_);
    queue_.clear();
}

}  // namespace engine
