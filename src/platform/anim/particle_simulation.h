#pragma once
// Advances every enabled particle system on an active object once per frame, after the
// behaviours' Update, on scaled time: a time scale of 0 freezes the particles.
#include "platform/anim/component_registry.h"
#include "platform/anim/particle_system.h"
#include "platform/core/engine_system.h"

namespace engine {

class ParticleSimulation : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    void AfterUpdate() override;

    ComponentRegistry<ParticleSystem>& systems() { return systems_; }

private:
    ComponentRegistry<ParticleSystem> systems_;
};

}  // namespace engine
