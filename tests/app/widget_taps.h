#pragma once
// Taps a named button as a finger would: once nothing lies over it and it takes a press.
#include <string>

#include "platform/device/headless/headless_device.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_input.h"

namespace testing_support {

// Waits up to `frames` for the button to be pressable at its centre, then taps it; false when it
// never was.
inline bool TapWhenPressable(engine::HeadlessDevice& device, const std::string& name, int frames = 300) {
    engine::Engine& e = device.engine();
    auto& widgets = e.System<engine::WidgetInput>();
    auto pressable = [&] {
        auto* object = e.Find(name);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable() && widgets.ButtonAt(widgets.ScreenCenterOf(*object)) == button;
    };
    if (!device.RunUntil(pressable, frames) && !pressable()) return false;
    device.Tap(widgets.ScreenCenterOf(*e.Find(name)));
    return true;
}

}  // namespace testing_support
