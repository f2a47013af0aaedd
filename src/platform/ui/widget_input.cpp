#include "platform/ui/widget_input.h"

#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/ui/widget_draw_order.h"
#include "platform/ui/widget_layout.h"

namespace engine {
namespace {

// The nearest enabled button from the graphic's object up to its canvas; a button that is not
// interactable still catches the press, so nothing above it is clicked.
Button* ButtonFor(const Graphic& graphic) {
    const SceneObject* top = CanvasRootOf(graphic.object());
    for (const SceneObject* o = &graphic.object(); o; o = o->parent()) {
        for (Button* b : o->GetComponents<Button>())
            if (b->enabled()) return b->IsInteractable() ? b : nullptr;
        if (o == top) break;
    }
    return nullptr;
}

}  // namespace

Graphic* WidgetInput::GraphicAt(Vec2 screen) const {
    std::vector<DrawnGraphic> drawn = GraphicsInDrawOrder(engine());
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (it->graphic->raycastTarget && it->layout.rect.Contains(screen)) return it->graphic;
    return nullptr;
}

Button* WidgetInput::ButtonAt(Vec2 screen) const {
    Graphic* g = GraphicAt(screen);
    return g ? ButtonFor(*g) : nullptr;
}

Vec2 WidgetInput::ScreenCenterOf(const SceneObject& widget) const {
    auto layout = LayoutOf(widget);
    if (!layout) throw std::invalid_argument("'" + widget.name() + "' is not under a canvas");
    return layout->rect.center();
}

void WidgetInput::SetPressed(Button* button) {
    if (Button* old = pressed_.get()) old->pressed_ = false;
    pressed_ = Ref<Button>(button);
    if (button) button->pressed_ = true;
}

void WidgetInput::Press(Vec2 screen) {
    Graphic* g = GraphicAt(screen);
    pointerOverWidget_ = g != nullptr;
    SetPressed(g ? ButtonFor(*g) : nullptr);
}

void WidgetInput::Release(Vec2 screen) {
    Button* pressed = pressed_.get();
    SetPressed(nullptr);
    if (pressed && ButtonAt(screen) == pressed) pressed->Click();
}

void WidgetInput::AfterInput() {
    pointerOverWidget_ = false;
    const Input& in = engine().input();
    // A release and a new press in one frame: the release's position is gone, so the old
    // press ends without a click.
    if (in.pointerWentUp() && in.pointerWentDown() && in.pointerHeld()) {
        SetPressed(nullptr);
        Press(in.pressPosition());
        focus_.Step(engine(), *this);
        return;
    }
    if (in.pointerWentDown()) Press(in.pressPosition());
    if (in.pointerWentUp()) Release(in.pointerPosition());
    focus_.Step(engine(), *this);
}

}  // namespace engine
