#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace engine {

// Destruction normally passes through OnDisable; this covers any path that does not, so the
// world never keeps a pointer to a freed collider.
Collider::~Collider() { Leave(); }

void Collider::OnEnable() {
    if (world_) return;
    world_ = &engine().System<PhysicsWorld>();
    world_->Register(*this);
}

void Collider::OnDisable() { Leave(); }

void Collider::Leave() {
    if (!world_) return;
    world_->Unregister(*this);
    world_ = nullptr;
}

Shape Collider::WorldShape() const {
    std::uint64_t stamp = object().transformStamp();
    std::array<float, 6> settings = Settings();
    if (!kept_ || kept_->stamp != stamp || kept_->settings != settings) kept_ = Kept{stamp, settings, MakeWorldShape()};
    return kept_->shape;
}

bool Collider::ContainsPoint(Vec3 world) const { return engine::ContainsPoint(WorldShape(), world); }

std::optional<float> Collider::RaycastDistance(const Ray& worldRay, float maxDistance) const {
    Vec3 direction = worldRay.direction.Normalized();
    if (direction == Vec3::Zero()) return std::nullopt;
    return RayEntryDistance(WorldShape(), {worldRay.origin, direction}, maxDistance);
}

Bounds Collider::WorldBounds() const { return BoundsOf(WorldShape()); }

}  // namespace engine
