#pragma once
// Advances every enabled animator on an active object once per frame, after the behaviours'
// Update, on scaled time (or unscaled time for animators that ask for it).
#include "platform/anim/animator.h"
#include "platform/anim/component_registry.h"
#include "platform/core/engine_system.h"

namespace engine {

class AnimatorSystem : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    void AfterUpdate() override;

    ComponentRegistry<Animator>& animators() { return animators_; }

private:
    ComponentRegistry<Animator> animators_;
};

}  // namespace engine
