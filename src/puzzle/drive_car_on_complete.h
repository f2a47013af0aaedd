#pragma once
// The level's car: shows the selected vehicle, waits dark, and on a solved board drives the
// road (the level's own or another whole one the board shows), opening gates and collecting
// the stars on its way.
#include <vector>

#include "platform/anim/light.h"
#include "platform/anim/particle_system.h"
#include "platform/core/behaviour.h"
#include "platform/core/scene_object.h"
#include "platform/tween/tween.h"

class DriveCarOnComplete final : public engine::CopyableBehaviour<DriveCarOnComplete> {
public:
    engine::Ref<engine::SceneObject> pathParent;
    std::vector<engine::Ref<engine::SceneObject>> path;
    engine::Ref<engine::Light> pointLight;
    engine::Ref<engine::ParticleSystem> smoke;
    std::vector<engine::Ref<engine::SceneObject>> carSkins;

    void Start() override;
    // Drives the level's own road.
    void FinishTheMove();
    // Drives another road through the gate, by these waypoints in world space.
    void FinishTheMove(const std::vector<engine::Vec3>& waypoints);
    void OnTriggerEnter(engine::Collider& other) override;
    // The path move is under way.
    bool driving() const { return drive_.IsActive(); }

    void RemapRefs(const engine::RefRemap& map) override;

private:
    void ShowComplete();
    engine::TweenHandle drive_;
};
