/*
 * Passes the frame's scaled or unscaled time step to the registered animators, choosing separately
 * for each.
 */
#include "platform/anim/animator_system.h"

#include "platform/core/engine.h"

namespace engine {

void AnimatorSystem::AfterUpdate() {
    const Clock& clock = engine().time();
    animators_.ForEach([&](Animator& a) { a.Advance(a.unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime()); });
}

}  // namespace engine
