#pragma once
// The keyboard's way to the buttons: Tab moves a focus through the buttons a finger could press
// now, in reading order (top to bottom, then left to right), and Enter clicks the focused one.
// A press of the pointer or Escape puts the focus away; so does a button that takes no click any
// more, and an Enter on a button another page has covered. The focused button shows its focus
// tint.
#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/button.h"

namespace engine {

class Engine;
class WidgetInput;

class WidgetFocus {
public:
    // This frame's keys, after the pointer's clicks.
    void Step(Engine& engine, const WidgetInput& input);

    Button* focused() const { return focused_.get(); }
    // Whether this frame's Enter went to a button, so nothing else takes it.
    bool tookEnter() const { return tookEnter_; }
    // The buttons a tap could press now, in reading order.
    static std::vector<Button*> Reachable(Engine& engine, const WidgetInput& input);

private:
    void Focus(Button* button);

    Ref<Button> focused_;
    bool tookEnter_ = false;
};

}  // namespace engine
