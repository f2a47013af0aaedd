/*
 * These tests pin the order in which a behaviour's hooks run, from Awake through to OnDestroy. A
 * recording component writes each hook to a log that the fixture owns, reached through a file-wide
 * pointer set up and cleared around each test. A test changes objects or advances the engine by
 * one frame, then takes the log and compares it with the exact lines expected. Since taking
 * empties the log, each comparison covers only what happened after the previous one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace engine {
namespace {

std::vector<std::string>* journal = nullptr;

class Recorder final : public CopyableBehaviour<Recorder> {
public:
    std::string tag = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        // With the pointer null the hook leaves no trace, so hooks that run while the engine is
        // torn down after TearDown have no log to write to.
        if (journal) journal->push_back(tag + ":" + hook);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    void Step() { engine.Frame(1.0f / 60.0f); }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    Engine engine;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectAwakesAtOnceStartsBeforeFirstUpdate) {
    auto& o = engine.CreateObject("a");
    o.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"r:Awake", "r:OnEnable"}));
    Step();
    // 1/60 s is less than a fixed step, so no FixedUpdate yet.
    EXPECT_EQ(Take(), (Lines{"r:Start", "r:Update"}));
    // The second frame brings the total to 2/60 s, about 0.033 s, which is enough for one fixed
    // step. Start is not repeated.
    Step();
    EXPECT_EQ(Take(), (Lines{"r:FixedUpdate", "r:Update"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveHasNotAwokenUntilActivated) {
    auto& o = engine.CreateObject("a", nullptr, false);
    o.AddComponent<Recorder>();
    // This frame logs nothing, yet its 1/60 s still counts towards the fixed step, which is why a
    // single later frame is enough for FixedUpdate.
    Step();
    EXPECT_TRUE(Take().empty());
    o.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"r:Awake", "r:OnEnable"}));
    o.SetActive(false);
    o.SetActive(true);
    // Awake runs once only; Start waits for the next frame.
    EXPECT_EQ(Take(), (Lines{"r:OnDisable", "r:OnEnable"}));
    Step();
    // Two frames of 1/60 s hold one whole fixed step; Start comes before it.
    EXPECT_EQ(Take(), (Lines{"r:Start", "r:FixedUpdate", "r:Update"}));
}

TEST_F(LifecycleTest, InactiveParentKeepsChildAsleepAndDisabledBehaviourGetsNoUpdate) {
    auto& parent = engine.CreateObject("p", nullptr, false);
    auto& child = engine.CreateObject("c", &parent);
    auto& r = child.AddComponent<Recorder>();
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"r:Awake", "r:OnEnable"}));
    r.SetEnabled(false);
    Step();
    // Disabled before its first frame: no Start, no Update until enabled again.
    EXPECT_EQ(Take(), (Lines{"r:OnDisable"}));
    // The first OnEnable was never followed by a frame, so Start is still owed and runs now. Awake
    // is not repeated.
    r.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"r:OnEnable", "r:Start", "r:FixedUpdate", "r:Update"}));
}

TEST_F(LifecycleTest, BatchDefersHooksUntilFieldsAreSet) {
    std::string seenTag;
    struct Peek final : CopyableBehaviour<Peek> {
        std::string* out = nullptr;
        std::string value;
        void Awake() override { *out = value; }
    };
    {
        // While the batch lives, Awake is held back. Peek's Awake writes through a pointer that is
        // still null when AddComponent returns, so running it at once would dereference null. The
        // end of the scope lets it run with both fields set.
        Lifecycle::Batch batch(engine.lifecycle());
        auto& p = engine.CreateObject("a").AddComponent<Peek>();
        p.out = &seenTag;
        p.value = "set by the builder";
        EXPECT_TRUE(seenTag.empty());
    }
    EXPECT_EQ(seenTag, "set by the builder");
}

TEST_F(LifecycleTest, DeferredDestroyHappensAtEndOfFrameImmediateAtOnce) {
    auto& a = engine.CreateObject("a");
    // The tag is set after AddComponent has already run Awake and OnEnable, so those two lines
    // carry the default "r". The Take after the first frame throws them away.
    a.AddComponent<Recorder>().tag = "a";
    auto& b = engine.CreateObject("b");
    b.AddComponent<Recorder>().tag = "b";
    Step();
    Take();
    Ref<SceneObject> aRef(a), bRef(b);
    // Destroy only schedules: the reference still holds, and the object gets its full FixedUpdate
    // and Update in the next frame before OnDisable and OnDestroy.
    engine.Destroy(a);
    EXPECT_TRUE(aRef);
    engine.DestroyImmediate(b);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(Take(), (Lines{"b:OnDisable", "b:OnDestroy"}));
    Step();
    EXPECT_FALSE(aRef);
    EXPECT_EQ(Take(), (Lines{"a:FixedUpdate", "a:Update", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, BehaviourDestroyingAnotherMidUpdateIsSafe) {
    struct Killer final : CopyableBehaviour<Killer> {
        Ref<SceneObject> victim;
        void Update() override {
            // The killer holds a weak reference, so once the victim is gone the test reads false
            // and nothing is destroyed twice.
            if (victim) engine().DestroyImmediate(*victim);
        }
    };
    auto& k = engine.CreateObject("k").AddComponent<Killer>();
    auto& v = engine.CreateObject("v");
    v.AddComponent<Recorder>().tag = "v";
    k.victim = Ref<SceneObject>(v);
    Take();
    // Start runs for both objects before the first Update of either, so the victim has started by
    // the time the killer destroys it.
    Step();
    // The victim comes after the killer in the update order, so it never updates.
    EXPECT_EQ(Take(), (Lines{"v:Start", "v:OnDisable", "v:OnDestroy"}));
    EXPECT_EQ(engine.roots().size(), 1u);
}

TEST_F(LifecycleTest, DestroyWithDelayCountsGameTime) {
    auto& o = engine.CreateObject("a");
    Ref<SceneObject> ref(o);
    engine.Destroy(o, 0.5f);
    // 29 frames make about 0.483 s, short of the 0.5 s delay; the thirtieth reaches it.
    for (int i = 0; i < 29; ++i) Step();
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, WeakRefToDestroyedComponentReadsAbsent) {
    auto& o = engine.CreateObject("a");
    Ref<Recorder> r(&o.AddComponent<Recorder>());
    EXPECT_TRUE(r);
    engine.DestroyImmediate(o);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.get(), nullptr);
}

TEST_F(LifecycleTest, AComponentDestroyedAloneLeavesItsObjectAndItsNeighbours) {
    auto& o = engine.CreateObject("a");
    auto& gone = o.AddComponent<Recorder>();
    auto& kept = o.AddComponent<Recorder>();
    kept.tag = "k";
    Step();
    Take();
    // The weak handle is taken while the component lives, because the plain reference dangles
    // after the destroy.
    Ref<Recorder> handle(&gone);
    engine.DestroyImmediate(gone);
    EXPECT_EQ(Take(), (Lines{"r:OnDisable", "r:OnDestroy"}));
    EXPECT_FALSE(handle);
    // With the first Recorder gone, the lookup by type lands on the second.
    EXPECT_EQ(o.GetComponent<Recorder>(), &kept);
    Step();
    EXPECT_EQ(Take(), (Lines{"k:FixedUpdate", "k:Update"}));
}

}  // namespace
}  // namespace engine
