#pragma once
// Colliders: shapes on scene objects that ray casts hit and trigger contacts are made of. A
// collider takes part only while it is enabled and its object is active in the hierarchy.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/ray.h"
#include "platform/core/vec.h"
#include "platform/physics/bounds.h"
#include "platform/physics/shapes.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
public:
    // A trigger reports contacts; ray casts may be told to pass through it.
    bool isTrigger = false;

    Collider() = default;
    // A copy takes the settings only; it joins the world when it is enabled itself.
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}
    ~Collider() override;

    // The shape where the object stands now, following its world position, rotation and scale.
    virtual Shape WorldShape() const = 0;

    bool ContainsPoint(Vec3 world) const;
    // Distance to where the ray enters this collider, within `maxDistance`. A ray that starts
    // inside or on the collider does not hit it. The direction need not be of unit length;
    // distances are in world units all the same.
    std::optional<float> RaycastDistance(const Ray& worldRay, float maxDistance) const;
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Leave();
    PhysicsWorld* world_ = nullptr;
};

// A box of `size` around `center`, both in the object's own space.
class BoxCollider final : public Copyable<BoxCollider, Collider> {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};

    Shape WorldShape() const override;
};

// A ball of `radius` around `center` in the object's own space; the largest axis of the
// object's scale scales the radius, so it stays round.
class SphereCollider final : public Copyable<SphereCollider, Collider> {
public:
    Vec3 center{};
    float radius = 0.5f;

    Shape WorldShape() const override;
};

}  // namespace engine
