/*
 * Covers the object tree and what is built on it: poses through parents, reparenting, sibling
 * order, lookup by path, name and type, and copying a template with its references. Each test
 * builds a small tree in its own engine and compares the results with values worked out by hand,
 * with a small tolerance for float positions and angles. The seeded random generator is checked
 * here as well.
 */
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/ref_remap.h"

namespace engine {
namespace {

constexpr float kEps = 1e-4f;
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

TEST(TransformTest, WorldPoseComposesThroughParents) {
    Engine e;
    auto& parent = e.CreateObject("p");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    auto& child = e.CreateObject("c", &parent);
    child.SetLocalPosition({0, 0, 1});
    // +90 about y turns forward (+z) into right (+x); scale 2 doubles the offset.
    ExpectNear(child.position(), {12, 0, 0});
    child.SetPosition({10, 5, 0});
    // The world offset from the parent is (0, 5, 0). The turn about y leaves it alone and the
    // parent's scale of 2 halves it, giving 2.5.
    ExpectNear(child.localPosition(), {0, 2.5f, 0});
    child.SetRotation(Quat::Euler(0, 0, 0));
    // To face the world unrotated under a parent turned by 90, the child needs -90 about y, which
    // is read back as 270.
    ExpectNear(child.localEulerAngles(), {0, 270, 0});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    for (Vec3 d : {Vec3{0, 0, 0}, Vec3{0, 90, 0}, Vec3{30, 45, 60}, Vec3{80, 200, 10}, Vec3{0, 180, 0}}) {
        Vec3 back = Quat::Euler(d).EulerAngles();
        // The comparison is between rotations, not angle triples, because different triples can
        // describe the same rotation.
        float angle = AngleBetween(Quat::Euler(back), Quat::Euler(d));
        EXPECT_LT(angle, 0.05f) << d.x << "," << d.y << "," << d.z;
    }
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), {0, -1, 0});
}

TEST(TransformTest, ReparentKeepingWorldPose) {
    Engine e;
    auto& a = e.CreateObject("a");
    a.SetPosition({1, 2, 3});
    auto& b = e.CreateObject("b");
    b.SetPosition({5, 0, 0});
    b.SetEulerAngles({0, 45, 0});
    a.SetParent(&b, true);
    ExpectNear(a.position(), {1, 2, 3});
    EXPECT_EQ(a.parent(), &b);
    // Once under b, a no longer counts as a root.
    EXPECT_EQ(e.roots().size(), 1u);
    // b is now the parent of a, so this would close a loop in the tree; it throws instead.
    EXPECT_THROW(b.SetParent(&a), std::logic_error);
}

TEST(TransformTest, SiblingIndexAndFindChildPath) {
    Engine e;
    auto& root = e.CreateObject("root");
    auto& x = e.CreateObject("x", &root);
    e.CreateObject("y", &root);
    auto& deep = e.CreateObject("deep", &x, false);
    // The path is followed by name from the root's children down, and an inactive object is found
    // as well.
    EXPECT_EQ(root.FindChild("x/deep"), &deep);
    EXPECT_EQ(root.FindChild("x/none"), nullptr);
    x.SetAsLastSibling();
    EXPECT_EQ(x.siblingIndex(), 1);
    EXPECT_EQ(root.child(0).name(), "y");
}

struct Holder final : CopyableBehaviour<Holder> {
    Ref<SceneObject> inside;
    Ref<SceneObject> outside;
    int value = 0;
    // A component hands each of its references to the map, which redirects those that point inside
    // the copied tree and leaves the others alone. A reference field left out here would keep
    // pointing into the template.
    void RemapRefs(const RefRemap& map) override {
        map(inside);
        map(outside);
    }
};

TEST(TemplateCopyTest, DeepCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    Engine e;
    auto& elsewhere = e.CreateObject("elsewhere");
    auto& tmpl = e.CreateObject("template", nullptr, false);
    tmpl.SetLocalPosition({1, 2, 3});
    auto& light = e.CreateObject("light", &tmpl);
    auto& h = tmpl.AddComponent<Holder>();
    h.inside = Ref<SceneObject>(light);
    h.outside = Ref<SceneObject>(elsewhere);
    h.value = 7;

    auto& parent = e.CreateObject("parent");
    SceneObject& copy = e.Instantiate(tmpl, &parent);
    // The copy takes over the template's own inactive flag, even though its new parent is active.
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.parent(), &parent);
    ExpectNear(copy.localPosition(), {1, 2, 3});
    auto* ch = copy.GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->value, 7);
    // The inner reference now points to the copy's own light, while the outer one still names the
    // same object as before.
    EXPECT_EQ(ch->inside.get(), copy.FindChild("light"));
    EXPECT_EQ(ch->outside.get(), &elsewhere);
    EXPECT_NE(ch, &h);
}

TEST(FindTest, FindByNameAndTypeSkipInactiveUnlessAsked) {
    Engine e;
    auto& off = e.CreateObject("off", nullptr, false);
    off.AddComponent<Holder>();
    EXPECT_EQ(e.Find("off"), nullptr);
    EXPECT_EQ(e.FindObjectOfType<Holder>(), nullptr);
    EXPECT_NE(e.FindObjectOfType<Holder>(true), nullptr);
    auto& on = e.CreateObject("on");
    on.AddComponent<Holder>();
    EXPECT_EQ(e.Find("on"), &on);
    EXPECT_EQ(e.FindObjectsOfType<Holder>(true).size(), 2u);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(50, 100);
        EXPECT_EQ(x, b.Range(50, 100));
        EXPECT_GE(x, 50);
        EXPECT_LT(x, 100);
        float f = a.Range(0.4f, 0.8f);
        // The result is dropped, but the draw is needed: without it b would fall one step behind a
        // and the next integers would differ.
        b.Range(0.4f, 0.8f);
        EXPECT_GE(f, 0.4f);
        EXPECT_LE(f, 0.8f);
    }
    // An empty integer range gives its lower bound instead of failing.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_LE(a.InsideUnitSphere().SqrLength(), 1.0f);
    // The full int range does not overflow.
    int wide = a.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The upper bound stays exclusive for integers even at the largest int.
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace engine
