/*
 * Holds the colliders that have joined, answers ray casts by scanning them, and after a fixed step
 * turns the difference between its contacts and the last step's into OnTriggerEnter calls.
 * Colliders add and remove themselves through Register and Unregister. Reports hold Ref handles
 * instead of raw pointers, because a listener may change the world while others still wait to be
 * told.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <iterator>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace engine {
namespace {

bool TakesPart(const Ref<Collider>& c) { return c && c->isActiveAndEnabled(); }

// Behaviours may destroy objects or switch colliders off while they are told, so every call
// checks again that both colliders still take part.
void Tell(const Ref<Collider>& receiver, const Ref<Collider>& other) {
    if (!TakesPart(receiver) || !TakesPart(other)) return;
    // Listeners are gathered before the first call, since a callback that adds or removes
    // components would otherwise disturb the loop over them.
    std::vector<Ref<Behaviour>> listeners;
    for (auto& component : receiver->object().components())
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) listeners.emplace_back(b);
    for (auto& b : listeners) {
        if (!TakesPart(receiver) || !TakesPart(other)) return;
        if (b && b->isActiveAndEnabled()) b->OnTriggerEnter(*other);
    }
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, bool hitTriggers) const {
    std::optional<RaycastHit> nearest;
    for (const auto& entry : colliders_) {
        Collider& c = *entry.collider;
        if (c.isTrigger && !hitTriggers) continue;
        // The nearest hit so far caps the search. The cap is inclusive, so a collider at exactly
        // that distance still answers and the >= below drops it.
        auto distance = c.RaycastDistance(ray, nearest ? nearest->distance : maxDistance);
        if (!distance || (nearest && *distance >= nearest->distance)) continue;
        nearest = RaycastHit{&c, &c.object(), *distance, ray.origin + ray.direction.Normalized() * *distance};
    }
    return nearest;
}

void PhysicsWorld::AfterFixedStep() {
    std::vector<Contact> now = FindTriggerContacts(colliders_);
    std::vector<Contact> started;
    // Both lists must be sorted by ids. If the last step held (1, 2) and this one holds (1, 2) and
    // (1, 3), only (1, 3) has started.
    std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(), std::back_inserter(started));
    // Stored before anyone is told, so a collider that leaves during a callback is erased from the
    // new list.
    touching_ = std::move(now);

    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> reports;
    reports.reserve(started.size());
    for (const Contact& c : started) reports.emplace_back(c.first.collider, c.second.collider);
    for (auto& [a, b] : reports) {
        Tell(a, b);
        Tell(b, a);
    }
}

void PhysicsWorld::Register(Collider& collider) { colliders_.push_back({&collider, nextId_++}); }

void PhysicsWorld::Unregister(Collider& collider) {
    std::erase_if(colliders_, [&](const RegisteredCollider& e) { return e.collider == &collider; });
    std::erase_if(touching_, [&](const Contact& c) {
        return c.first.collider == &collider || c.second.collider == &collider;
    });
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
    return Engine::Current().System<PhysicsWorld>().Raycast(ray, maxDistance);
}

}  // namespace engine
