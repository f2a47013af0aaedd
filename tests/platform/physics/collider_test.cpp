/*
 * Checks that colliders answer from the object's current position, turn and scale. Points are
 * tested against the exact shape, while WorldBounds gives the axis-aligned box around it.
 */
#include <cmath>
#include <vector>

#include "physics_scene.h"

namespace engine::testing {
namespace {

TEST(ColliderTest, TurnedBoxHoldsPointsOfItsOwnShapeNotOfItsBounds) {
    PhysicsScene s;
    SceneObject& o = s.Box("box", {2, 0, 0}, {2, 1, 2});
    o.SetEulerAngles({0, 45, 0});
    const Collider& box = *o.GetComponent<Collider>();

    const float reach = std::sqrt(2.0f);  // half the diagonal of the 2 x 2 face
    Bounds b = box.WorldBounds();
    EXPECT_LT(Distance(b.min, {2 - reach, -0.5f, -reach}), 1e-4f);
    EXPECT_LT(Distance(b.max, {2 + reach, 0.5f, reach}), 1e-4f);

    struct Case {
        Vec3 point;
        bool inside;
    };
    // Turned by 45 degrees, the face is a diamond around (2, 0) that holds points whose x and z
    // distances sum to at most 1.414. The third point gives 0.9 + 0.9 = 1.8 and is outside, though
    // each distance alone fits the bounds. The surface itself counts as inside.
    for (auto [point, inside] : std::vector<Case>{
             {{2, 0, 0}, true},
             {{2 + reach - 0.01f, 0, 0}, true},   // near the corner that points along +x
             {{2 + 0.9f, 0, 0.9f}, false},        // inside the bounds, outside the turned box
             {{2, 0.5f, 0}, true},                // on the top face
             {{2, 0.51f, 0}, false},
         })
        EXPECT_EQ(box.ContainsPoint(point), inside) << point.x << "," << point.y << "," << point.z;
}

TEST(ColliderTest, ShapeFollowsItsObjectAsItMoves) {
    PhysicsScene s;
    SceneObject& o = s.Ball("ball", {0, 0, 0}, 1);
    const Collider& ball = *o.GetComponent<Collider>();
    EXPECT_TRUE(ball.ContainsPoint({0.9f, 0, 0}));
    o.SetPosition({5, 0, 0});
    EXPECT_FALSE(ball.ContainsPoint({0.9f, 0, 0}));
    EXPECT_TRUE(ball.ContainsPoint({5.9f, 0, 0}));
    // A ball stays a ball: the largest scale, 3, applies in all directions, so x runs from 5 - 3
    // to 5 + 3.
    o.SetLocalScale({1, 3, 1});
    EXPECT_LT(Distance(ball.WorldBounds().min, {2, -3, -3}), 1e-4f);
    EXPECT_LT(Distance(ball.WorldBounds().max, {8, 3, 3}), 1e-4f);
}

}  // namespace
}  // namespace engine::testing
