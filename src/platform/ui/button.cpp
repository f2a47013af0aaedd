/*
 * Clicking runs a copied listener list, while the tint is worked out on demand from the enabled
 * state and two flags this code only reads.
 */
#include "platform/ui/button.h"

#include "platform/core/ref_remap.h"
#include "platform/core/scene_object.h"

namespace engine {

void Button::AddListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void Button::Click() {
    if (!IsInteractable()) return;
    // A listener may change the listeners or destroy the button: run from a copy.
    auto listeners = listeners_;
    for (auto& listener : listeners) listener();
}

Graphic* Button::tintTarget() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().GetComponent<Graphic>();
}

Color Button::TintColor() const {
    if (transition == Transition::None) return Color::White();
    // The order ranks the states: disabled beats pressed, and pressed beats focused, so a focused
    // button held down shows pressedColor.
    if (!IsInteractable()) return disabledColor;
    if (pressed_) return pressedColor;
    return focused_ ? focusedColor : normalColor;
}

void Button::RemapRefs(const RefRemap& remap) {
    remap(targetGraphic);
}

}  // namespace engine
