#pragma once
// The garage's 3D showroom: three sets side by side (a green field, a desert, a snow field),
// one display per vehicle on a turntable, and a camera rig that slides between the sets with
// the turntable in front of it.
#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace content {

struct GarageShowroom {
    engine::SceneObject& root;
    // Moved sideways between the sets; the turntable rides with it.
    engine::SceneObject& cameraRig;
    engine::Camera& camera;
    engine::SceneObject& turntable;
    std::vector<engine::SceneObject*> displays;
    // A burst of confetti over the turntable when a vehicle unlocks.
    engine::ParticleSystem& unlockEffect;
};

// Built inactive, away from everything else in the scene.
GarageShowroom BuildGarageShowroom(engine::Engine& engine);

}  // namespace content
