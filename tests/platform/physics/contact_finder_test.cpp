/*
 * Builds a random crowd of boxes and balls, works out the trigger contacts by testing every pair,
 * and requires FindTriggerContacts to return the same list in the same order. The plain double
 * loop states the rules that the faster search must keep.
 */
#include <algorithm>
#include <vector>

#include "physics_scene.h"
#include "platform/physics/contact_finder.h"

namespace engine::testing {
namespace {

// The sweep must find exactly what comparing every pair finds.
TEST(ContactFinderTest, SweepFindsWhatComparingEveryPairFinds) {
    PhysicsScene s;
    Random& random = s.engine.random();
    std::vector<RegisteredCollider> colliders;
    for (int i = 0; i < 200; ++i) {
        Vec3 at{random.Range(-6.0f, 6.0f), random.Range(-2.0f, 2.0f), random.Range(-6.0f, 6.0f)};
        bool trigger = random.Value() < 0.3f;
        SceneObject& o = random.Value() < 0.5f
                             ? s.Box("b", at, {random.Range(0.2f, 2.0f), random.Range(0.2f, 2.0f),
                                               random.Range(0.2f, 2.0f)},
                                     trigger)
                             : s.Ball("s", at, random.Range(0.1f, 1.0f), trigger);
        o.SetEulerAngles({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        // Ids fall as the index rises, from 1000 to 801, so a search that ordered pairs by list
        // position instead of id would be caught.
        colliders.push_back({o.GetComponent<Collider>(), static_cast<std::uint64_t>(1000 - i)});
    }
    // A second collider on an object never meets the first.
    auto& twin = colliders.front().collider->object().AddComponent<SphereCollider>();
    twin.isTrigger = true;
    colliders.push_back({&twin, 1});

    std::vector<Contact> expected;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            auto a = colliders[i], b = colliders[j];
            // At least one of the two must be a trigger; two solid colliders make no trigger
            // contact.
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (&a.collider->object() == &b.collider->object()) continue;
            if (!Overlaps(a.collider->WorldShape(), b.collider->WorldShape())) continue;
            // The lower id goes first, so a pair has one form whichever way round it was met.
            expected.push_back(a.id < b.id ? Contact{a, b} : Contact{b, a});
        }
    // The results are compared place by place below, so both lists need the same order.
    std::sort(expected.begin(), expected.end());
    ASSERT_GT(expected.size(), 20u);  // the layout is crowded enough to mean something

    auto found = FindTriggerContacts(colliders);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        EXPECT_EQ(found[k], expected[k]);
        // The pointers are compared as well, to show that each id still comes with its own
        // collider.
        EXPECT_EQ(found[k].first.collider, expected[k].first.collider);
        EXPECT_EQ(found[k].second.collider, expected[k].second.collider);
    }
}

}  // namespace
}  // namespace engine::testing
