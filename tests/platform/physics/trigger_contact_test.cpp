/*
 * Steps a physics scene and checks who is told when a trigger and another collider begin to
 * overlap. Listeners write one line per report into a journal shared by the whole fixture; a test
 * moves or switches objects, steps, then takes the journal and compares it, order included.
 * Reports are made during the step, so a change shows only after the next one. Some listeners also
 * destroy or disable objects in the middle of a report, which must cut short what is still to be
 * told.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "physics_scene.h"
#include "platform/core/behaviour.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// Notes "tag<other" for every contact it is told of, then runs an optional reaction.
class Listener final : public CopyableBehaviour<Listener> {
public:
    Listener(Lines* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    std::function<void(Listener&, Collider&)> reaction;

    void OnTriggerEnter(Collider& other) override {
        // The line is written before the reaction runs, so the contact is on record whatever the
        // reaction destroys.
        journal_->push_back(tag_ + "<" + other.object().name());
        if (reaction) reaction(*this, other);
    }

private:
    // Not owned: the journal must outlive the listener.
    Lines* journal_;
    std::string tag_;
};

class TriggerContactTest : public ::testing::Test {
protected:
    Listener& Listen(SceneObject& o, const std::string& tag) { return o.AddComponent<Listener>(&journal, tag); }
    // Empties the journal as it reads it, so each check sees only what came since the last one.
    Lines Take() { return std::exchange(journal, {}); }

    // Declared before the scene and so destroyed after it; listeners in the scene hold a pointer
    // to this journal.
    Lines journal;
    PhysicsScene s;
};

TEST_F(TriggerContactTest, EnterIsReportedOnceToBothObjectsAndAgainAfterSeparating) {
    SceneObject& car = s.Box("car", {-5, 0, 0}, Vec3::One(), /*trigger=*/true);
    Listen(car, "car.a");
    Listen(car, "car.b");
    Listen(car, "car.off").SetEnabled(false);
    SceneObject& star = s.Ball("star", {0, 0, 0});
    Listen(star, "star");
    s.Step();
    EXPECT_TRUE(Take().empty());

    car.SetPosition({-0.8f, 0, 0});
    s.Step();
    // Both sides hear of it though only the car is a trigger. Listeners on one object are told in
    // the order they were added, and the disabled one is left out.
    EXPECT_EQ(Take(), (Lines{"car.a<star", "car.b<star", "star<car"}));

    for (float x : {-0.6f, -0.2f, 0.0f, 0.3f}) {
        car.SetPosition({x, 0, 0});
        s.Step();
    }
    EXPECT_TRUE(Take().empty()) << "still touching";

    car.SetPosition({5, 0, 0});
    s.Step();
    // Parting brings no line of its own, but it must be noticed in this step, or the next touch
    // would pass for the old contact.
    EXPECT_TRUE(Take().empty());
    car.SetPosition({0.5f, 0, 0});
    s.Step();
    EXPECT_EQ(Take(), (Lines{"car.a<star", "car.b<star", "star<car"}));
}

TEST_F(TriggerContactTest, SolidPairsAndCollidersOfOneObjectAreNotReported) {
    SceneObject& a = s.Box("a", {0, 0, 0});
    SceneObject& b = s.Box("b", {0.5f, 0, 0});
    Listen(a, "a");
    Listen(b, "b");
    a.AddComponent<SphereCollider>().isTrigger = true;  // meets b, but not a's own box
    b.GetComponent<BoxCollider>()->isTrigger = false;
    s.Step();
    // b comes first because its box joined before a's sphere did.
    EXPECT_EQ(Take(), (Lines{"b<a", "a<b"}));

    // Without the trigger, nothing is reported however long they overlap.
    a.GetComponent<SphereCollider>()->SetEnabled(false);
    SceneObject& c = s.Box("c", {0, 0.5f, 0});
    Listen(c, "c");
    s.Step();
    s.Step();
    EXPECT_TRUE(Take().empty());

    // A solid that becomes a trigger starts its contacts then.
    c.GetComponent<BoxCollider>()->isTrigger = true;
    s.Step();
    // The flag takes effect without the collider leaving and rejoining. Pairs are told one after
    // another, both sides of a pair together.
    EXPECT_EQ(Take(), (Lines{"a<c", "c<a", "b<c", "c<b"}));
}

TEST_F(TriggerContactTest, ContactsOfALeavingColliderAreForgotten) {
    SceneObject& car = s.Box("car", {0, 0, 0}, Vec3::One(), true);
    Listen(car, "car");
    SceneObject& gate = s.Box("gate", {0.5f, 0, 0}, Vec3::One(), true);
    s.Step();
    EXPECT_EQ(Take(), (Lines{"car<gate"}));

    auto& gateBox = *gate.GetComponent<Collider>();
    gateBox.SetEnabled(false);
    // This step runs with the gate off. The journal is taken only after the return, so the single
    // line also shows that leaving was silent.
    s.Step();
    gateBox.SetEnabled(true);
    s.Step();
    EXPECT_EQ(Take(), (Lines{"car<gate"})) << "a collider that comes back is a new contact";

    gate.SetActive(false);
    s.Step();
    gate.SetActive(true);
    s.Step();
    EXPECT_EQ(Take(), (Lines{"car<gate"}));

    // An object that is created where another was destroyed is a new contact too.
    s.engine.DestroyImmediate(gate);
    s.Box("gate2", {0.5f, 0, 0}, Vec3::One(), true);
    s.Step();
    EXPECT_EQ(Take(), (Lines{"car<gate2"}));
}

TEST_F(TriggerContactTest, DestroyingObjectsWhileBeingToldIsSafe) {
    SceneObject& car = s.Box("car", {0, 0, 0}, {4, 1, 1}, true);
    // Runs while the step is still reporting, and other is gone once it returns.
    Listen(car, "car.collect").reaction = [this](Listener&, Collider& other) {
        s.engine.DestroyImmediate(other.object());
    };
    Listen(car, "car.after");
    for (const char* name : {"star1", "star2", "star3"}) Listen(s.Ball(name, {0, 0, 0}, 0.3f), name);
    s.Step();
    // Each star is gone before anyone else hears of it.
    EXPECT_EQ(Take(), (Lines{"car.collect<star1", "car.collect<star2", "car.collect<star3"}));
    EXPECT_EQ(s.world().colliderCount(), 1u);

    // A behaviour that destroys its own object: the remaining contacts of that object drop.
    SceneObject& bomb = s.Ball("bomb", {5, 0, 0}, 0.5f, true);
    Listen(bomb, "bomb.first").reaction = [this](Listener& self, Collider&) {
        s.engine.DestroyImmediate(self.object());
    };
    Listen(bomb, "bomb.second");
    Listen(s.Box("w1", {5, 0.4f, 0}), "w1");
    Listen(s.Box("w2", {5, -0.4f, 0}), "w2");
    s.Step();
    // With the bomb gone, its second listener, w1 and w2 hear nothing.
    EXPECT_EQ(Take(), (Lines{"bomb.first<w1"}));

    // A deferred destroy lets everyone hear of it; the object is gone after the frame.
    SceneObject& coin = s.Ball("coin", {0, 0, 0}, 0.3f);
    Listen(coin, "coin");
    // GetComponent finds the first listener, "car.collect", and its reaction is replaced by one
    // that waits for the end of the frame.
    car.GetComponent<Listener>()->reaction = [this](Listener&, Collider& other) { s.engine.Destroy(other.object()); };
    s.Step();
    EXPECT_EQ(Take(), (Lines{"car.collect<coin", "car.after<coin", "coin<car"}));
    EXPECT_EQ(s.world().colliderCount(), 3u);  // car, w1, w2
}

TEST_F(TriggerContactTest, SwitchingAColliderOffWhileBeingToldStopsTheReport) {
    SceneObject& car = s.Box("car", {0, 0, 0}, Vec3::One(), true);
    // Switches off its own collider, not the other one; the rest of this report, the gate's side
    // included, must then drop.
    Listen(car, "car.first").reaction = [](Listener& self, Collider&) {
        self.object().GetComponent<Collider>()->SetEnabled(false);
    };
    Listen(car, "car.second");
    SceneObject& gate = s.Box("gate", {0.5f, 0, 0});
    Listen(gate, "gate");
    s.Step();
    EXPECT_EQ(Take(), (Lines{"car.first<gate"}));
    s.Step();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine::testing
