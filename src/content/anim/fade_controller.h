#pragma once
// The fade curtain's animation: trigger "in" clears the black curtain off the game, trigger
// "out" darkens it again. Poses the alpha of the image on the animator's object.
#include <memory>

#include "platform/anim/animator_controller.h"

namespace content {

inline constexpr float kCurtainFadeSeconds = 1.2f;

std::shared_ptr<const engine::AnimatorController> FadeController();

}  // namespace content
