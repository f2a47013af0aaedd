#pragma once
// Colliders: shapes on scene objects that ray casts hit and trigger contacts are made of. A
// collider takes part only while it is enabled and its object is active in the hierarchy.
#include <array>
#include <cstdint>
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
    // Kept from one call to the next while neither the object's world transform nor the
    // collider's own settings change: most colliders stand still from step to step.
    Shape WorldShape() const;

    bool ContainsPoint(Vec3 world) const;
    // Distance to where the ray enters this collider, within `maxDistance`. A ray that starts
    // inside or on the collider does not hit it. The direction need not be of unit length;
    // distances are in world units all the same.
    std::optional<float> RaycastDistance(const Ray& worldRay, float maxDistance) const;
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape worked out afresh from the transform.
    virtual Shape MakeWorldShape() const = 0;
    // The collider's own settings, to notice when one changed since the shape was kept.
    virtual std::array<float, 6> Settings() const = 0;

private:
    void Leave();
    PhysicsWorld* world_ = nullptr;
    struct Kept {
        std::uint64_t stamp = 0;
        std::array<float, 6> settings{};
        Shape shape;
    };
    mutable std::optional<Kept> kept_;
};

// A box of `size` around `center`, both in the object's own space.
class BoxCollider final : public Copyable<BoxCollider, Collider> {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};

protected:
    Shape MakeWorldShape() const override;
    std::array<float, 6> Settings() const override { return {center.x, center.y, center.z, size.x, size.y, size.z}; }
};

// A ball of `radius` around `center` in the object's own space; the largest axis of the
// object's scale scales the radius, so it stays round.
class SphereCollider final : public Copyable<SphereCollider, Collider> {
public:
    Vec3 center{};
    float radius = 0.5f;

protected:
    Shape MakeWorldShape() const override;
    std::array<float, 6> Settings() const override { return {center.x, center.y, center.z, radius, 0, 0}; }
};

}  // namespace engine
