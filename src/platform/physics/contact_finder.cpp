/*
 * Takes a snapshot of each collider's shape and bounds, sorts the snapshots along x and runs the
 * pairs whose x ranges meet through ever costlier checks. Pairs that pass go out with the lower id
 * first and sorted by ids, an order PhysicsWorld needs to compare them with the last step's.
 * Nothing is kept between calls.
 */
#include "platform/physics/contact_finder.h"

#include <algorithm>

#include "platform/physics/collider.h"

namespace engine {
namespace {

struct Candidate {
    RegisteredCollider entry;
    Shape shape;
    Bounds bounds;
    bool trigger;
};

}  // namespace

std::vector<Contact> FindTriggerContacts(std::span<const RegisteredCollider> colliders) {
    std::vector<Candidate> candidates;
    candidates.reserve(colliders.size());
    for (const auto& entry : colliders) {
        Shape shape = entry.collider->WorldShape();
        candidates.push_back({entry, shape, BoundsOf(shape), entry.collider->isTrigger});
    }
    // Sweep along x: only candidates whose x ranges overlap are compared further.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.bounds.min.x < b.bounds.min.x; });

    std::vector<Contact> found;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& a = candidates[i];
        // Candidates are sorted by min.x, so the first one starting beyond a ends the scan: if a
        // spans 0 to 2, one starting at 2 is still compared, one at 2.5 stops it.
        for (std::size_t j = i + 1; j < candidates.size() && candidates[j].bounds.min.x <= a.bounds.max.x; ++j) {
            const Candidate& b = candidates[j];
            if (!a.trigger && !b.trigger) continue;
            if (&a.entry.collider->object() == &b.entry.collider->object()) continue;
            if (!a.bounds.Intersects(b.bounds) || !Overlaps(a.shape, b.shape)) continue;
            if (a.entry.id < b.entry.id)
                found.push_back({a.entry, b.entry});
            else
                found.push_back({b.entry, a.entry});
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace engine
