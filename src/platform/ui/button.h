#pragma once
// Something to click. Clicks come from the WidgetInput (a press and a release on the button)
// or from code through Click(); both run the listeners only while the button takes clicks.
//
// Copies of a template keep the template's listeners as they are.
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"
#include "platform/ui/graphic.h"

namespace engine {

class Button final : public Copyable<Button> {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;

    // How the button shows its state: the target graphic (or the graphic on the button's own
    // object when none is set) is drawn with its colour times the tint of that state.
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The tint while the keyboard's focus is on it.
    Color focusedColor{1.0f, 0.86f, 0.3f, 1};

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Enabled, on an active object and interactable.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // Runs the listeners in the order they were added, if the button takes clicks. Listeners
    // added or removed by a listener count from the next click.
    void Click();

    bool isPressed() const { return pressed_; }
    bool isFocused() const { return focused_; }
    Graphic* tintTarget() const;
    // The tint of the current state; white when the button does not tint.
    Color TintColor() const;

    void RemapRefs(const RefRemap& remap) override;

private:
    friend class WidgetInput;
    friend class WidgetFocus;
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
    bool focused_ = false;
};

}  // namespace engine
