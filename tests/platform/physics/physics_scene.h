#pragma once
// A real engine with helpers that place collider objects, for the physics tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace engine::testing {

class PhysicsScene {
public:
    SceneObject& Box(const std::string& name, Vec3 position, Vec3 size = Vec3::One(), bool trigger = false,
                     SceneObject* parent = nullptr) {
        SceneObject& o = engine.CreateObject(name, parent);
        o.SetPosition(position);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return o;
    }
    SceneObject& Ball(const std::string& name, Vec3 position, float radius = 0.5f, bool trigger = false) {
        SceneObject& o = engine.CreateObject(name);
        o.SetPosition(position);
        auto& ball = o.AddComponent<SphereCollider>();
        ball.radius = radius;
        ball.isTrigger = trigger;
        return o;
    }
    PhysicsWorld& world() { return engine.System<PhysicsWorld>(); }
    // One frame that holds exactly one fixed step, so contacts are looked for once.
    void Step() { engine.Frame(Clock::kFixedStep); }

    Engine engine;
};

}  // namespace engine::testing
