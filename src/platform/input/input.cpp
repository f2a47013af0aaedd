/*
 * Collects device events in a queue and replays them in arrival order when a frame begins.
 */
#include "platform/input/input.h"

namespace engine {

void Input::QueuePointerDown(Vec2 p) { queue_.push_back({EventKind::Down, p, 0}); }
void Input::QueuePointerUp(Vec2 p) { queue_.push_back({EventKind::Up, p, 0}); }
void Input::QueuePointerMove(Vec2 p) { queue_.push_back({EventKind::Move, p, 0}); }
void Input::QueueKeyDown(int keyCode) { queue_.push_back({EventKind::Key, {}, keyCode}); }

void Input::BeginFrame() {
    // Presses, releases and keys last one frame, while the held state and positions carry over.
    wentDown_ = wentUp_ = false;
    keysDown_.clear();
    // A press and release queued together set both went-down and went-up, yet leave the pointer
    // not held.
    for (const Event& e : queue_) {
        switch (e.kind) {
            case EventKind::Down:
                wentDown_ = true;
                held_ = true;
                position_ = pressPosition_ = e.position;
                break;
            case EventKind::Up:
                wentUp_ = true;
                held_ = false;
                position_ = e.position;
                break;
            case EventKind::Move: position_ = e.position; break;
            case EventKind::Key: keysDown_.insert(e.key); break;
        }
    }
    queue_.clear();
}

}  // namespace engine
