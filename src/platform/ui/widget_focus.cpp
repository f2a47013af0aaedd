/*
 * Moves a single keyboard focus between buttons with Tab and clicks the focused one with Enter.
 * Each Step first handles what drops the focus, then Tab, then Enter, so a frame with Tab never
 * clicks. The list of reachable buttons is rebuilt from the drawn graphics when a key needs it.
 */
#include "platform/ui/widget_focus.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/widget_draw_order.h"
#include "platform/ui/widget_input.h"

namespace engine {

std::vector<Button*> WidgetFocus::Reachable(Engine& engine, const WidgetInput& input) {
    struct Place {
        Button* button;
        Vec2 centre;
    };
    std::vector<Place> places;
    for (const DrawnGraphic& drawn : GraphicsInDrawOrder(engine)) {
        if (!drawn.graphic->raycastTarget) continue;
        const Vec2 centre = drawn.layout.rect.center();
        // The button is looked up by position, so one covered at this centre is left out unless
        // another of its graphics leads to it.
        Button* button = input.ButtonAt(centre);
        bool known = std::any_of(places.begin(), places.end(), [&](const Place& p) { return p.button == button; });
        if (button && !known) places.push_back({button, centre});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        // Screen y grows upwards: the top row first.
        return a.centre.y != b.centre.y ? a.centre.y > b.centre.y : a.centre.x < b.centre.x;
    });
    std::vector<Button*> buttons;
    for (const Place& p : places) buttons.push_back(p.button);
    return buttons;
}

// The old flag is cleared before the new one is set, so focusing the same button again leaves it
// focused.
void WidgetFocus::Focus(Button* button) {
    if (Button* old = focused_.get()) old->focused_ = false;
    focused_ = Ref<Button>(button);
    if (button) button->focused_ = true;
}

void WidgetFocus::Step(Engine& engine, const WidgetInput& input) {
    tookEnter_ = false;
    const Input& in = engine.input();
    if (in.pointerWentDown() || in.keyWentDown(Key::Escape)) Focus(nullptr);
    if (in.keyWentDown(Key::Tab)) {
        std::vector<Button*> buttons = Reachable(engine, input);
        auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
        // With no focus, or a focused button missing from the list, Tab starts at the first; from
        // the last it wraps round.
        Focus(buttons.empty() ? nullptr : at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1));
        return;
    }
    Button* button = focused_.get();
    // A button that takes no click any more (its page closed) takes the focus with it; whether
    // another page covers it is asked only when Enter would press it, not on every frame.
    if (button && !button->IsInteractable()) Focus(nullptr);
    // Tests focused_ again because the line above may have cleared it, while `button` still holds
    // the old pointer.
    if (!focused_ || !in.keyWentDown(Key::Enter)) return;
    std::vector<Button*> buttons = Reachable(engine, input);
    if (std::find(buttons.begin(), buttons.end(), button) == buttons.end()) {
        Focus(nullptr);
        return;
    }
    // Set before the click, so it already holds while listeners run; the next Step resets it.
    tookEnter_ = true;
    button->Click();
}

}  // namespace engine
