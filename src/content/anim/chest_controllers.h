#pragma once
// The chests of the chest room: the closed chest sways gently while it waits; its lid opens
// in the state "GiftOpen" (played backwards, it closes).
#include <memory>

#include "platform/anim/animator_controller.h"

namespace content {

std::shared_ptr<const engine::AnimatorController> ChestSwayController();
std::shared_ptr<const engine::AnimatorController> ChestLidController();

}  // namespace content
