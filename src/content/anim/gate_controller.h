#pragma once
// The gates' animation: closed until the bool "Open" is set, then the arm swings up and stays.
#include <memory>
#include <string_view>

#include "platform/anim/animator_controller.h"

namespace content {

inline constexpr std::string_view kGateArmName = "Arm";

std::shared_ptr<const engine::AnimatorController> GateController();

}  // namespace content
