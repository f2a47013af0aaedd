#pragma once
// The fade curtain's animation: trigger "in" clears the black curtain off the game; trigger
// "out" dims the game for a moment and clears again, handing over to the veil of the page that
// comes up (never a black screen between the board and a page). Poses the alpha of the image
// on the animator's object.
#include <memory>

#include "platform/anim/animator_controller.h"

namespace content {

inline constexpr float kCurtainFadeSeconds = 1.2f;
// The darkest the "out" dip gets, a quarter of the way through.
inline constexpr float kCurtainDip = 0.55f;

std::shared_ptr<const engine::AnimatorController> FadeController();

}  // namespace content
