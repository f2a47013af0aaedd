#pragma once
// Finds the pairs of colliders that overlap where at least one of the two is a trigger.
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Collider;

// A collider as the world holds it: `id` is new each time the collider joins, so a pair that
// was touching before one of its colliders left and came back counts as a new contact.
struct RegisteredCollider {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
};

// `first.id` < `second.id`; contacts order by those ids.
struct Contact {
    RegisteredCollider first;
    RegisteredCollider second;

    std::strong_ordering operator<=>(const Contact& o) const {
        if (auto c = first.id <=> o.first.id; c != 0) return c;
        return second.id <=> o.second.id;
    }
    bool operator==(const Contact& o) const { return first.id == o.first.id && second.id == o.second.id; }
};

// Sorted by ids. Colliders on the same object never meet each other.
std::vector<Contact> FindTriggerContacts(std::span<const RegisteredCollider> colliders);

}  // namespace engine
