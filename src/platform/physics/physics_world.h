#pragma once
// The colliders of one engine: ray casts against them, and trigger contacts found after every
// fixed step.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/ray.h"
#include "platform/core/vec.h"
#include "platform/physics/contact_finder.h"

namespace engine {

class Collider;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    float distance = 0;
    Vec3 point;
};

class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine) : EngineSystem(engine) {}

    // The nearest collider the ray enters within `maxDistance` (world units, whatever the
    // length of the direction). Colliders that hold the ray's origin are passed over, so a ray
    // cast from inside a block goes on to what lies beyond it. Of colliders hit at the same
    // distance, the one that joined the world first wins.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, bool hitTriggers = true) const;

    // Reports every pair that started to touch in this step, once, to the behaviours of both
    // objects: each is told of the other's collider.
    void AfterFixedStep() override;

    std::size_t colliderCount() const { return colliders_.size(); }

private:
    friend class Collider;
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    std::vector<RegisteredCollider> colliders_;
    // Pairs touching at the last step, sorted; a pair leaves as soon as one of its colliders
    // leaves the world.
    std::vector<Contact> touching_;
    std::uint64_t nextId_ = 1;
};

// A ray cast in the current engine's world, triggers included.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

}  // namespace engine
