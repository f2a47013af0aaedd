#pragma once
// Turns the pointer into button clicks. A press goes to the topmost graphic that takes the
// pointer; its nearest enabled button (on the graphic's object or above it, up to the canvas)
// is pressed if it is interactable. A release on the same button, still interactable, clicks it.
// Keys reach the buttons through its focus (Tab, Enter).
#include "platform/core/engine_system.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/vec.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widget_focus.h"

namespace engine {

class WidgetInput : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    void AfterInput() override;

    // The topmost graphic that takes the pointer at `screen`, or null.
    Graphic* GraphicAt(Vec2 screen) const;
    // The button a press at `screen` would press, or null (nothing there, blocked, or not
    // interactable).
    Button* ButtonAt(Vec2 screen) const;
    // Centre of a widget on the screen; throws std::invalid_argument when no canvas is above it.
    Vec2 ScreenCenterOf(const SceneObject& widget) const;
    // Whether this frame's press landed on a graphic, so the game can leave it alone.
    bool pointerOverWidget() const { return pointerOverWidget_; }
    // Tab and Enter, for a player without a pointer.
    const WidgetFocus& focus() const { return focus_; }

private:
    void Press(Vec2 screen);
    void Release(Vec2 screen);
    void SetPressed(Button* button);

    Ref<Button> pressed_;
    bool pointerOverWidget_ = false;
    WidgetFocus focus_;
};

}  // namespace engine
