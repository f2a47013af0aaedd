/*
 * Guards against a collider answering with an outdated world shape. One box and one ball go
 * through a chain of changes to their own transform, to a parent or to the collider's settings,
 * with the bounds read before and after each. The changes add up, so each starts from the state
 * the last one left.
 */
#include <functional>
#include <string>
#include <vector>

#include "physics_scene.h"

namespace engine::testing {
namespace {

// A collider keeps its world shape between calls; whatever moves it must still show.
TEST(WorldShapeTest, FollowsEveryChangeOfItsTransformItsParentsAndItsSettings) {
    PhysicsScene s;
    SceneObject& holder = s.engine.CreateObject("holder");
    SceneObject& other = s.engine.CreateObject("other");
    other.SetPosition({0, 0, 40});
    SceneObject& box = s.Box("box", {1, 0, 0}, Vec3::One(), false, &holder);
    SceneObject& ball = s.Ball("ball", {-1, 0, 0});
    auto& boxCollider = *box.GetComponent<BoxCollider>();
    auto& ballCollider = *ball.GetComponent<SphereCollider>();

    struct Change {
        // The collider is named because each change concerns either the box or the ball; the
        // function makes the change through references to objects of this scene.
        std::string name;
        const Collider* collider;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"own position", &boxCollider, [&] { box.SetLocalPosition({2, 0, 0}); }},
        {"own rotation", &boxCollider, [&] { box.SetLocalEulerAngles({0, 30, 0}); }},
        {"own scale", &boxCollider, [&] { box.SetLocalScale({2, 1, 1}); }},
        {"parent's position", &boxCollider, [&] { holder.SetPosition({0, 3, 0}); }},
        {"parent's rotation", &boxCollider, [&] { holder.Rotate({0, 0, 45}); }},
        {"new parent", &boxCollider, [&] { box.SetParent(&other, false); }},
        {"box size", &boxCollider, [&] { boxCollider.size = {1, 4, 1}; }},
        {"box centre", &boxCollider, [&] { boxCollider.center = {0, 1, 0}; }},
        {"ball radius", &ballCollider, [&] { ballCollider.radius = 2; }},
        {"ball world position", &ballCollider, [&] { ball.SetPosition({-5, 0, 0}); }},
    };
    for (const Change& c : changes) {
        // This read also makes the collider work out its shape, so a change that fails to renew it
        // would return the same bounds below.
        Bounds before = c.collider->WorldBounds();
        c.apply();
        Bounds after = c.collider->WorldBounds();
        // One moved corner is enough, as some changes could leave the other in place.
        EXPECT_TRUE(Distance(before.min, after.min) > 1e-3f || Distance(before.max, after.max) > 1e-3f) << c.name;
    }
    // And a ray finds the box where it now stands.
    Vec3 centre = boxCollider.WorldBounds().min + (boxCollider.WorldBounds().max - boxCollider.WorldBounds().min) * 0.5f;
    // Starts 20 before the middle of the box and looks 40 far, so the box lies well within reach.
    auto hit = s.world().Raycast({centre + Vec3{0, 0, -20}, {0, 0, 1}}, 40);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &box);
}

}  // namespace
}  // namespace engine::testing
