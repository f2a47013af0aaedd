/*
 * Builds small physics scenes and casts rays through them to pin down which collider is hit, at
 * what distance, and which ones are passed over. The usual ray starts at the origin and runs along
 * +z, so the distance it reports equals the z of the surface it meets. Helpers reduce a hit to its
 * distance or its object's name, with a miss as an empty value or "(none)", so that hits and
 * misses compare in the same way. Tests that change a scene cast again afterwards, because the
 * answer must follow the scene as it stands.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "physics_scene.h"

namespace engine::testing {
namespace {

constexpr Ray kAlongZ{{0, 0, 0}, {0, 0, 1}};

std::optional<float> HitDistance(PhysicsScene& s, const Ray& ray = kAlongZ, float maxDistance = 100,
                                 bool hitTriggers = true) {
    auto hit = s.world().Raycast(ray, maxDistance, hitTriggers);
    return hit ? std::optional<float>(hit->distance) : std::nullopt;
}

// Presence is compared first, since reading an empty optional would be undefined. The ASSERT
// leaves only this helper, so a table loop that calls it still goes on to its next case; that is
// why each message carries the case's text.
void ExpectDistance(std::optional<float> got, std::optional<float> expected, const char* what) {
    ASSERT_EQ(got.has_value(), expected.has_value()) << what;
    if (got) {
        EXPECT_NEAR(*got, *expected, 1e-4f) << what;
    }
}

const std::string& HitName(const std::optional<RaycastHit>& hit) {
    // Static, because the function returns a reference and the placeholder must outlive the call.
    static const std::string none = "(none)";
    return hit ? hit->object->name() : none;
}

TEST(RaycastTest, NearestBoxWinsWhateverOrderTheBoxesJoined) {
    // The same three boxes join nearest first, farthest first and middle first, so picking the
    // first or the last one to join would fail in at least one round.
    for (std::vector<float> depths : {std::vector<float>{5, 10, 15}, {15, 10, 5}, {10, 5, 15}}) {
        PhysicsScene s;
        for (float z : depths) s.Box("box" + std::to_string(static_cast<int>(z)), {0, 0, z});
        auto hit = s.world().Raycast(kAlongZ, 100);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name(), "box5");
        EXPECT_EQ(hit->collider, hit->object->GetComponent<Collider>());
        EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);
        EXPECT_LT(Distance(hit->point, {0, 0, 4.5f}), 1e-4f);
        // A direction that is not of unit length still measures world units.
        EXPECT_NEAR(*HitDistance(s, {{0, 0, 0}, {0, 0, 3}}), 4.5f, 1e-5f);
        EXPECT_FALSE(HitDistance(s, {{0, 0, 0}, {0, 0, -1}}));
        // A zero direction cannot be normalised; it must give a plain miss, not a hit at zero or
        // NaN.
        EXPECT_FALSE(HitDistance(s, {{0, 0, 0}, {0, 0, 0}}));
    }
}

TEST(RaycastTest, OfEquallyNearCollidersTheOneThatJoinedFirstWins) {
    PhysicsScene s;
    SceneObject& first = s.Box("first", {0, 0, 5});
    s.Box("second", {0, 0, 5});
    EXPECT_EQ(HitName(s.world().Raycast(kAlongZ, 100)), "first");
    // Off and on again takes the collider out and lets it join anew, now behind "second". A tie is
    // therefore settled by the latest joining, not by when the object was created.
    first.GetComponent<Collider>()->SetEnabled(false);
    first.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(HitName(s.world().Raycast(kAlongZ, 100)), "second");
}

TEST(RaycastTest, RayFromInsideOrOnAColliderPassesItOver) {
    PhysicsScene s;
    SceneObject& own = s.Box("own", {0, 0, 0});
    s.Ball("ball", {0, 0, 0}, 2);  // also holds the origin
    s.Box("beyond", {0, 0, 3});
    EXPECT_EQ(HitName(s.world().Raycast(kAlongZ, 100)), "beyond");
    // The ball's far side at z = 2 is not reported either: a shape that holds the start is skipped
    // whole. The first hit is the front face of "beyond", 3 - 0.5 = 2.5.
    EXPECT_NEAR(*HitDistance(s), 2.5f, 1e-5f);
    EXPECT_FALSE(own.GetComponent<Collider>()->RaycastDistance(kAlongZ, 100));

    // Starting on the surface counts as inside: a block's face never stops its own ray.
    PhysicsScene t;
    // Centre -0.5 plus half size 0.5 puts the front face at z = 0, exactly where the ray starts.
    t.Box("own", {0, 0, -0.5f});
    t.Box("beyond", {0, 0, 3});
    EXPECT_EQ(HitName(t.world().Raycast(kAlongZ, 100)), "beyond");
}

struct PosedBox {
    const char* what;
    Vec3 position, euler, scale, center, size;
    std::optional<float> distance;  // along +z from the origin
};

TEST(RaycastTest, BoxIsHitWhereItsPositionRotationAndScalePutIt) {
    // A unit square turned by 45 degrees reaches sqrt(0.5), about 0.707, from its centre, so the
    // turned box is met at 5 - 0.707 = 4.293.
    const float halfDiagonal = std::sqrt(0.5f);
    // Each distance is the centre's z less the half depth along the ray. For the scaled offset,
    // the centre moves by -1 * 2 to z = 3 and the half depth is 0.5 * 2 = 1, giving 2. A negative
    // scale counts by its size: 0.5 * 2 = 1 gives 4. The box beside the ray starts at x = 1.25 -
    // 0.707 = 0.543, so it is missed. A box with no thickness can still be hit.
    const std::vector<PosedBox> cases = {
        {"plain", {0, 0, 5}, {}, {1, 1, 1}, {}, {1, 1, 1}, 4.5f},
        {"turned 45 about y: corner first", {0, 0, 5}, {0, 45, 0}, {1, 1, 1}, {}, {1, 1, 1}, 5 - halfDiagonal},
        {"stretched along z", {0, 0, 5}, {}, {1, 1, 3}, {}, {1, 1, 1}, 3.5f},
        {"scaled then tipped: local y lies along z", {0, 0, 5}, {90, 0, 0}, {1, 3, 1}, {}, {1, 1, 1}, 3.5f},
        {"size, not just scale", {0, 0, 5}, {}, {1, 1, 1}, {}, {1, 1, 4}, 3},
        {"centre offset is scaled", {0, 0, 5}, {}, {2, 2, 2}, {0, 0, -1}, {1, 1, 1}, 2},
        {"mirroring scale", {0, 0, 5}, {}, {-1, 1, -2}, {}, {1, 1, 1}, 4},
        {"turned box beside the ray", {1.25f, 0, 5}, {0, 45, 0}, {1, 1, 1}, {}, {1, 1, 1}, std::nullopt},
        {"flat box across the ray", {0, 0, 5}, {}, {1, 1, 1}, {}, {1, 1, 0}, 5},
    };
    for (const auto& c : cases) {
        PhysicsScene s;
        SceneObject& o = s.Box("box", c.position, c.size);
        // Pose and centre are set after the collider has joined, so the cast has to use their
        // present values.
        o.SetEulerAngles(c.euler);
        o.SetLocalScale(c.scale);
        o.GetComponent<BoxCollider>()->center = c.center;
        ExpectDistance(HitDistance(s), c.distance, c.what);
    }
}

TEST(RaycastTest, BoxUnderATurnedScaledParentFollowsIt) {
    PhysicsScene s;
    SceneObject& parent = s.engine.CreateObject("parent");
    parent.SetPosition({0, 0, 5});
    parent.SetEulerAngles({0, 90, 0});  // local x now points along world -z
    parent.SetLocalScale({2, 2, 2});
    // Local x lies along the ray, so the half depth is 1 * 2 / 2 = 1 and the face stands at 5 - 1
    // = 4. Using the 0.5 side by mistake would give 4.5.
    SceneObject& child = s.Box("child", {0, 0, 5}, {1, 1, 0.5f}, false, &parent);
    EXPECT_NEAR(*HitDistance(s), 4, 1e-4f);
    parent.SetPosition({0, 0, 8});
    EXPECT_NEAR(*HitDistance(s), 7, 1e-4f);
    EXPECT_EQ(HitName(s.world().Raycast(kAlongZ, 100)), child.name());
}

struct PosedBall {
    const char* what;
    Vec3 position, scale;
    float radius, rayX;
    std::optional<float> distance;
};

TEST(RaycastTest, SphereIsHitOnItsScaledSurface) {
    // The uneven scale takes its largest factor: radius 1 * 2 = 2, so 5 - 2 = 3. Off centre by
    // 0.6, the surface lies sqrt(1 - 0.36) = 0.8 before the centre, so 4.2.
    const std::vector<PosedBall> cases = {
        {"head on", {0, 0, 5}, {1, 1, 1}, 1, 0, 4},
        {"largest scale axis sets the radius", {0, 0, 5}, {1, 2, 0.5f}, 1, 0, 3},
        {"off centre", {0, 0, 5}, {1, 1, 1}, 1, 0.6f, 4.2f},
        {"passing beside", {0, 0, 5}, {1, 1, 1}, 1, 1.1f, std::nullopt},
        {"behind the origin", {0, 0, -5}, {1, 1, 1}, 1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        PhysicsScene s;
        s.Ball("ball", c.position, c.radius).SetLocalScale(c.scale);
        ExpectDistance(HitDistance(s, {{c.rayX, 0, 0}, {0, 0, 1}}), c.distance, c.what);
    }
}

TEST(RaycastTest, MaxDistanceIsInclusiveAndBadLimitsHitNothing) {
    PhysicsScene s;
    s.Box("box", {0, 0, 5});  // front face at 4.5
    struct Case {
        float maxDistance;
        bool hits;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The limit 4.5 equals the face distance and must still hit. NaN fails every ordered
    // comparison, so a check written the wrong way round would let it through.
    for (auto [maxDistance, hits] : {Case{4.4f, false}, Case{4.5f, true}, Case{1000, true}, Case{inf, true},
                                     Case{-1, false}, Case{std::nanf(""), false}})
        EXPECT_EQ(HitDistance(s, kAlongZ, maxDistance).has_value(), hits) << maxDistance;
}

TEST(RaycastTest, OnlyEnabledCollidersOnActiveObjectsAreHit) {
    PhysicsScene s;
    SceneObject& holder = s.engine.CreateObject("holder");
    SceneObject& near = s.Box("near", {0, 0, 5}, Vec3::One(), false, &holder);
    s.Box("far", {0, 0, 10});
    auto nearest = [&] { return HitName(s.world().Raycast(kAlongZ, 100)); };
    ASSERT_EQ(nearest(), "near");

    near.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(nearest(), "far");
    near.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(nearest(), "near");
    near.SetActive(false);
    EXPECT_EQ(nearest(), "far");
    near.SetActive(true);
    // The object's own flag is on again here; only its parent is off, and that alone must hide the
    // collider.
    holder.SetActive(false);
    EXPECT_EQ(nearest(), "far");
    holder.SetActive(true);
    EXPECT_EQ(nearest(), "near");

    // A deferred destroy keeps the collider until the end of the frame.
    s.engine.Destroy(near);
    EXPECT_EQ(nearest(), "near");
    // The step ends the frame, which carries out the pending destroy; the count below shows that
    // the collider has really left the world.
    s.Step();
    EXPECT_EQ(nearest(), "far");
    EXPECT_EQ(s.world().colliderCount(), 1u);
}

TEST(RaycastTest, TriggersAreHitUnlessLeftOut) {
    PhysicsScene s;
    s.Box("gate", {0, 0, 5}, Vec3::One(), /*trigger=*/true);
    s.Box("wall", {0, 0, 10});
    EXPECT_EQ(HitName(s.world().Raycast(kAlongZ, 100)), "gate");
    EXPECT_EQ(HitName(s.world().Raycast(kAlongZ, 100, /*hitTriggers=*/false)), "wall");
    // The free function finds the scene's world without being handed one, and it includes triggers
    // by default.
    EXPECT_EQ(HitName(Raycast(kAlongZ, 100)), "gate");
}

TEST(RaycastTest, CopiesOfATemplateJoinWhenActiveAndTheTemplateStaysOut) {
    PhysicsScene s;
    // Created inactive, so the collider added next never joins the world, though it can be set up
    // in full.
    SceneObject& kept = s.engine.CreateObject("template", nullptr, /*active=*/false);
    auto& box = kept.AddComponent<BoxCollider>();
    box.size = {1, 1, 2};
    box.isTrigger = true;
    kept.SetPosition({0, 0, 5});
    EXPECT_FALSE(s.world().Raycast(kAlongZ, 100));

    SceneObject& copy = s.engine.Instantiate(kept);
    // The copy is switched on explicitly, and only then does its collider join. Its depth of 2,
    // copied from the template, puts the face at 5 - 1 = 4.
    copy.SetActive(true);
    auto hit = s.world().Raycast(kAlongZ, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &copy);
    EXPECT_TRUE(hit->collider->isTrigger);
    EXPECT_NEAR(hit->distance, 4, 1e-5f);
    // One collider in all: the copy's. The template is still outside.
    EXPECT_EQ(s.world().colliderCount(), 1u);
}

}  // namespace
}  // namespace engine::testing
