#pragma once
// A level-complete star's appearance: when its animator is enabled the star shows and grows from
// nothing past its size and back, then rests.
#include <memory>

#include "platform/anim/animator_controller.h"

namespace content {

inline constexpr float kStarAppearSeconds = 0.4f;

std::shared_ptr<const engine::AnimatorController> StarAppearController();

}  // namespace content
