/*
 * Reads the scaled time step once and simulates the registered particle systems with it.
 */
#include "platform/anim/particle_simulation.h"

#include "platform/core/engine.h"

namespace engine {

void ParticleSimulation::AfterUpdate() {
    float dt = engine().time().deltaTime();
    systems_.ForEach([dt](ParticleSystem& p) { p.Simulate(dt); });
}

}  // namespace engine
