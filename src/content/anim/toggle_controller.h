#pragma once
// A settings toggle: the bool "isOn" slides the child named kToggleKnobName to the right (on)
// or the left (off) and tints the track on the animator's object.
#include <memory>
#include <string_view>

#include "platform/anim/animator_controller.h"

namespace content {

inline constexpr std::string_view kToggleKnobName = "Knob";
inline constexpr float kToggleKnobTravel = 45;

std::shared_ptr<const engine::AnimatorController> ToggleController();

}  // namespace content
