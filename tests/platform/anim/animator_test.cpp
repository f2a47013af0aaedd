/*
 * Drives animators through whole engine frames and checks the state, time and pose they end up
 * with. A test builds a controller out of parameters, states and transitions, puts it on an
 * object, sets parameters or calls Play, and then steps the engine, which advances the states and
 * calls their pose functions. Parameter changes act at the next frame, while Play acts at once;
 * many of the expected numbers depend on that difference. Poses write to the object or to
 * variables of the test, which is how the tests see them.
 */
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator_system.h"
#include "platform/core/engine.h"

namespace engine {
namespace {

using Mode = AnimatorCondition::Mode;
using Type = AnimatorParameterType;

// A state one second long advances by 1/60 of its length in such a frame, and the gate's arm by 90
// / 60 = 1.5 degrees. Tests that compare times closely use frames of 0.05 seconds instead.
constexpr float kFrame = 1.0f / 60.0f;

// A gate: the bool "Open" swings the arm from 0 to 90 degrees in one second and keeps it up.
std::shared_ptr<AnimatorController> GateController() {
    // Closed loops, while Opening does not, so its pose stays at t = 1 after the second is over
    // and the arm rests at 90. No transition leads back, so clearing "Open" would not close the
    // gate. The result is not const, which lets tests alter it before or after use.
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Open", Type::Bool, 0}};
    AnimatorLayer layer;
    layer.defaultState = "Closed";
    layer.states = {
        {"Closed", 1, true, 1,
         [](SceneObject& o, float) {
             o.SetLocalEulerAngles({0, 0, 0});
         }},
        {"Opening", 1, false, 1,
         [](SceneObject& o, float t) {
             o.SetLocalEulerAngles({0, 0, 90 * t});
         }},
    };
    layer.transitions = {{"Closed", "Opening", {AnimatorCondition::If("Open")}}};
    c->layers = {layer};
    return c;
}

// GoogleTest builds a new fixture for each test, so each one has its own engine, clock and log.
// The engine owns the objects, and references returned by Make are good only while their object
// exists.
class AnimatorTest : public ::testing::Test {
protected:
    // With active false the object is inactive from the start, so its animator has not run when
    // the test first looks at it. The controller may be null.
    Animator& Make(std::shared_ptr<const AnimatorController> c, bool active = true) {
        auto& o = engine.CreateObject("animated", nullptr, active);
        auto& a = o.AddComponent<Animator>();
        a.controller = std::move(c);
        return a;
    }
    // Summing frames in floating point can end slightly under the requested time and add one frame
    // too many. The margin prevents that: 0.5 seconds in frames of 0.05 is 10 frames, even if the
    // tenth sum comes to 0.4999999.
    void Run(float seconds, float frame = kFrame) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) engine.Frame(frame);
    }
    static float ArmAngle(const Animator& a) { return a.object().localEulerAngles().z; }

    Engine engine;
};

TEST_F(AnimatorTest, BoolSwingsTheGateOpenAndItStaysOpen) {
    Animator& gate = Make(GateController());
    Run(0.5f);
    EXPECT_EQ(gate.currentStateName(), "Closed");
    EXPECT_NEAR(ArmAngle(gate), 0, 1e-3f);

    gate.SetBool("Open", true);
    EXPECT_TRUE(gate.GetBool("Open"));
    engine.Frame(kFrame);
    EXPECT_TRUE(gate.IsInState("Opening"));
    Run(0.5f);
    // One frame moves the arm by 1.5 degrees, so a tolerance of 2 leaves room for a single frame
    // of difference in when the swing began.
    EXPECT_NEAR(ArmAngle(gate), 45, 2);
    Run(2);
    EXPECT_NEAR(ArmAngle(gate), 90, 1e-3f);
    // The time keeps counting past the end of a state that does not loop; only the pose stops at
    // 1.
    EXPECT_GT(gate.normalizedTime(), 1);
    EXPECT_TRUE(gate.IsInState("Opening"));
}

// A fade curtain: "in" fades in from idle; "out" waits until the fade-in has played.
std::shared_ptr<AnimatorController> CurtainController(std::vector<std::string>* entered) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"in", Type::Trigger, 0}, {"out", Type::Trigger, 0}};
    // Makes a pose that records the state's name when it is called with t exactly 0, which is the
    // frame in which the state is entered. This works because the fades do not loop and so do not
    // come back to 0. The vector is held by plain pointer and must outlive the frames that are
    // run.
    auto note = [entered](std::string name) {
        return [entered, name](SceneObject&, float t) {
            if (t == 0) entered->push_back(name);
        };
    };
    // No defaultState is given, so the layer begins in its first state, Idle.
    AnimatorLayer layer;
    layer.states = {
        {"Idle", 1, true, 1, {}}, {"FadeIn", 1, false, 1, note("FadeIn")}, {"FadeOut", 1, false, 1, note("FadeOut")}};
    AnimatorTransition out{"FadeIn", "FadeOut", {AnimatorCondition::If("out")}};
    // Measured in lengths of the state, so 1 means that FadeIn must have played through once
    // before "out" is acted on.
    out.exitTime = 1;
    layer.transitions = {{"Idle", "FadeIn", {AnimatorCondition::If("in")}}, out};
    c->layers = {layer};
    return c;
}

// Both triggers are set before the first frame, but that frame takes only the transition out of
// Idle. By the second check 0.5 + 0.6 = 1.1 seconds have passed, more than the fade's length, and
// "out" is used up. The last "in" finds no transition from FadeOut, so it stays set until it is
// reset by hand.
TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesItAndWaitsUntilThen) {
    std::vector<std::string> entered;
    Animator& curtain = Make(CurtainController(&entered));
    curtain.SetTrigger("in");
    curtain.SetTrigger("out");
    engine.Frame(kFrame);
    EXPECT_EQ(curtain.currentStateName(), "FadeIn");
    EXPECT_FALSE(curtain.GetTrigger("in"));
    // "out" is held until the fade-in has played to its end.
    EXPECT_TRUE(curtain.GetTrigger("out"));
    Run(0.5f);
    EXPECT_EQ(curtain.currentStateName(), "FadeIn");
    Run(0.6f);
    EXPECT_EQ(curtain.currentStateName(), "FadeOut");
    EXPECT_FALSE(curtain.GetTrigger("out"));
    curtain.SetTrigger("in");
    Run(1);
    EXPECT_EQ(entered, (std::vector<std::string>{"FadeIn", "FadeOut"}));
    EXPECT_TRUE(curtain.GetTrigger("in"));
    curtain.ResetTrigger("in");
    EXPECT_FALSE(curtain.GetTrigger("in"));
}

TEST_F(AnimatorTest, AnyStateTriggerReplaysOnlyWhenSetAgain) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"pop", Type::Trigger, 0}};
    int pops = 0;
    AnimatorLayer layer;
    layer.states = {{"Hidden", 1, true, 1, {}},
                    {"Pop", 0.5f, false, 1, [&pops](SceneObject&, float t) { pops += t == 0; }}};
    // An empty source name stands for any state, including Pop itself once canTransitionToSelf is
    // set. Without that flag the second trigger could not restart it.
    AnimatorTransition pop{"", "Pop", {AnimatorCondition::If("pop")}};
    pop.canTransitionToSelf = true;
    layer.transitions = {pop};
    c->layers = {layer};
    Animator& star = Make(c);
    star.SetTrigger("pop");
    Run(1);
    EXPECT_EQ(pops, 1);
    star.SetTrigger("pop");
    engine.Frame(kFrame);
    EXPECT_EQ(pops, 2);
    EXPECT_FLOAT_EQ(star.normalizedTime(), 0);
}

// Here canTransitionToSelf keeps its default, so the held bool does not restart Opening on every
// frame. Of the 10 frames the first enters the state at time 0 and the other nine advance it: 9 *
// 0.05 = 0.45.
TEST_F(AnimatorTest, AnyStateBoolHeldDoesNotRestartTheStateItLeadsTo) {
    auto c = GateController();
    c->layers[0].transitions = {{"", "Opening", {AnimatorCondition::If("Open")}}};
    Animator& gate = Make(c);
    gate.SetBool("Open", true);
    Run(0.5f, 0.05f);
    EXPECT_EQ(gate.currentStateName(), "Opening");
    EXPECT_NEAR(gate.normalizedTime(), 0.45f, 1e-4f);
}

// Play takes effect before any frame runs, so the next frame already advances from 0.5 and the arm
// reaches 45 + 1.5 = 46.5 degrees. An unknown state or a layer out of range leaves the current
// state alone, and reading such a layer gives an empty name and time 0.
TEST_F(AnimatorTest, PlayJumpsToAStateAndTimeAndIgnoresUnknownOnes) {
    Animator& gate = Make(GateController());
    gate.Play("Opening", 0, 0.5f);
    EXPECT_EQ(gate.currentStateName(), "Opening");
    engine.Frame(kFrame);
    EXPECT_NEAR(ArmAngle(gate), 45 + 90 * kFrame, 1e-2f);
    gate.Play("Nowhere");
    gate.Play("Closed", 3);
    gate.Play("Closed", -1);
    EXPECT_EQ(gate.currentStateName(), "Opening");
    EXPECT_EQ(gate.currentStateName(3), "");
    EXPECT_EQ(gate.normalizedTime(-2), 0);
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndStateSpeedScalesTime) {
    Animator& gate = Make(GateController());
    gate.Play("Opening", 0, 0.25f);
    gate.speed = 0;
    Run(1);
    EXPECT_FLOAT_EQ(gate.normalizedTime(), 0.25f);
    EXPECT_NEAR(ArmAngle(gate), 22.5f, 1e-3f);
    gate.speed = 0.5f;
    Run(0.5f, 0.05f);
    EXPECT_NEAR(gate.normalizedTime(), 0.5f, 1e-4f);
}

// Both animators see the same frames, and only the one on unscaled time moves. Play costs no entry
// frame, so all 10 frames count: 10 * 0.05 = 0.5.
TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsStopped) {
    Animator& scaled = Make(GateController());
    Animator& unscaled = Make(GateController());
    unscaled.unscaledTime = true;
    scaled.Play("Opening");
    unscaled.Play("Opening");
    engine.time().SetTimeScale(0);
    Run(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(scaled.normalizedTime(), 0);
    EXPECT_NEAR(unscaled.normalizedTime(), 0.5f, 1e-4f);
}

// A setter acts only if both the name, case included, and the type match. The capture starts
// before the first call so that the empty log at the end covers all of them, with and without a
// controller.
TEST_F(AnimatorTest, UnknownOrMistypedParametersChangeNothingAndReadAsZero) {
    engine.log().StartCapture();
    Animator& gate = Make(GateController());
    gate.SetBool("open", true);  // wrong case
    gate.SetTrigger("Open");     // a bool, not a trigger
    gate.SetFloat("Open", 1);
    gate.SetInteger("Speed", 3);
    Run(0.2f);
    EXPECT_EQ(gate.currentStateName(), "Closed");
    EXPECT_FALSE(gate.GetBool("Open"));
    EXPECT_FALSE(gate.GetTrigger("Open"));
    EXPECT_EQ(gate.GetFloat("Open"), 0);
    EXPECT_EQ(gate.GetInteger("Speed"), 0);

    Animator& bare = Make(nullptr);
    bare.SetBool("Open", true);
    bare.Play("Opening");
    Run(0.1f);
    EXPECT_FALSE(bare.GetBool("Open"));
    EXPECT_EQ(bare.currentStateName(), "");
    EXPECT_TRUE(engine.log().captured().empty());
}

// Defaults are plain numbers whatever the type, so 1 makes the bool true. They can be read before
// the animator has run, and "Open" moves the gate on its very first frame.
TEST_F(AnimatorTest, DefaultsCountBeforeTheAnimatorFirstRuns) {
    auto c = GateController();
    c->parameters = {{"Open", Type::Bool, 1}, {"Count", Type::Int, 4}, {"Level", Type::Float, 0.5f}};
    Animator& gate = Make(c, /*active=*/false);
    EXPECT_TRUE(gate.GetBool("Open"));
    EXPECT_EQ(gate.GetInteger("Count"), 4);
    EXPECT_FLOAT_EQ(gate.GetFloat("Level"), 0.5f);
    gate.object().SetActive(true);
    engine.Frame(kFrame);
    EXPECT_EQ(gate.currentStateName(), "Opening");
}

// Reactivating resets the state at once, before a frame is run, but "Open" is still true and
// starts the swing again on the next frame. The angle below 10 shows that it starts from 0 and
// does not resume at 90.
TEST_F(AnimatorTest, EnablingReplaysFromTheDefaultStateButKeepsParameters) {
    Animator& toggle = Make(GateController());
    toggle.SetBool("Open", true);
    Run(2);
    EXPECT_NEAR(ArmAngle(toggle), 90, 1e-3f);
    toggle.object().SetActive(false);
    toggle.object().SetActive(true);
    EXPECT_EQ(toggle.currentStateName(), "Closed");
    EXPECT_TRUE(toggle.GetBool("Open"));
    engine.Frame(kFrame);
    EXPECT_EQ(toggle.currentStateName(), "Opening");
    EXPECT_LT(ArmAngle(toggle), 10);
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorsDoNotAdvance) {
    Animator& gate = Make(GateController());
    gate.Play("Opening");
    gate.SetEnabled(false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(gate.normalizedTime(), 0);
    gate.SetEnabled(true);
    // Played again so that the second half starts in Opening at time 0, whatever enabling did to
    // the state.
    gate.Play("Opening");
    gate.object().SetActive(false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(gate.normalizedTime(), 0);
}

// The copy points to the same controller but has its own parameters and time, so opening it leaves
// the original closed.
TEST_F(AnimatorTest, CopiesShareTheControllerAndPlayOnTheirOwn) {
    auto c = GateController();
    Animator& original = Make(c);
    SceneObject& copyObject = engine.Instantiate(original.object());
    Animator* copy = copyObject.GetComponent<Animator>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->controller, c);
    copy->SetBool("Open", true);
    Run(2);
    EXPECT_NEAR(copyObject.localEulerAngles().z, 90, 1e-3f);
    EXPECT_NEAR(ArmAngle(original), 0, 1e-3f);
    EXPECT_EQ(engine.System<AnimatorSystem>().animators().size(), 2u);
}

// 2.5 seconds of a state 2 seconds long give a time of 1.25, and the pose gets only the fraction,
// 0.25. A new controller is picked up at the next frame and begins in its default state.
TEST_F(AnimatorTest, LoopingStatesWrapThePoseAndReplacingTheControllerStartsOver) {
    auto c = std::make_shared<AnimatorController>();
    float lastPose = -1;
    AnimatorLayer layer;
    layer.states = {{"Spin", 2, true, 1, [&lastPose](SceneObject&, float t) { lastPose = t; }}};
    c->layers = {layer};
    Animator& a = Make(c);
    Run(2.5f, 0.05f);
    EXPECT_NEAR(a.normalizedTime(), 1.25f, 1e-3f);
    EXPECT_NEAR(lastPose, 0.25f, 1e-3f);

    a.controller = GateController();
    engine.Frame(kFrame);
    EXPECT_EQ(a.currentStateName(), "Closed");
}

// The layers write different things, rotation and position, so neither pose overwrites the other.
// Layer 1 goes from 0.5 to 0.75 in the five frames in which layer 0 changes state.
TEST_F(AnimatorTest, LayersPlaySideBySide) {
    auto c = GateController();
    AnimatorLayer lights;
    lights.states = {{"Blink", 1, true, 1, [](SceneObject& o, float t) { o.SetLocalPosition({t, 0, 0}); }}};
    c->layers.push_back(lights);
    Animator& a = Make(c);
    a.SetBool("Open", true);
    a.Play("Blink", 1, 0.5f);
    Run(0.25f, 0.05f);
    EXPECT_EQ(a.currentStateName(0), "Opening");
    EXPECT_EQ(a.currentStateName(1), "Blink");
    EXPECT_NEAR(a.object().localPosition().x, 0.75f, 1e-3f);
}

TEST_F(AnimatorTest, APoseThatDestroysItsObjectEndsTheFrameSafely) {
    auto c = GateController();
    c->layers[0].states[0].pose = [](SceneObject& o, float) { o.engine().DestroyImmediate(o); };
    // A second layer with the same pose gives the update more work after the object is gone; it
    // has to stop there and not pose again.
    c->layers.push_back(c->layers[0]);
    Make(c);
    Run(0.1f);
    EXPECT_EQ(engine.roots().size(), 0u);
    EXPECT_EQ(engine.System<AnimatorSystem>().animators().size(), 0u);
}

// The animator is in Opening when that state is removed, and the layer then reports an empty name
// instead of falling back to Closed. With parameters and layers gone too, setting and playing do
// nothing.
TEST_F(AnimatorTest, AControllerChangedInPlaceAfterUseIsReadSafely) {
    auto c = GateController();
    Animator& gate = Make(c);
    gate.SetBool("Open", true);
    engine.Frame(kFrame);
    ASSERT_EQ(gate.currentStateName(), "Opening");
    c->layers[0].states.resize(1);
    engine.Frame(kFrame);
    EXPECT_EQ(gate.currentStateName(), "");
    c->parameters.clear();
    c->layers.clear();
    gate.SetBool("Open", false);
    gate.Play("Closed");
    engine.Frame(kFrame);
    EXPECT_FALSE(gate.GetBool("Open"));
    EXPECT_EQ(gate.currentStateName(), "");
}

// One comparison of a parameter with a threshold, and whether it should let the transition happen.
// The value is a float for all types and is converted to the parameter's own type before it is
// set.
struct ConditionCase {
    std::string name;
    Type type;
    Mode mode;
    float threshold;
    float value;
    bool moves;
};
// GoogleTest finds this by argument lookup and prints the case's name in failure messages.
void PrintTo(const ConditionCase& c, std::ostream* os) {
    *os << c.name;
}

class AnimatorConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditions, DecideWhetherTheTransitionIsTaken) {
    const ConditionCase& k = GetParam();
    Engine engine;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"p", k.type, 0}};
    AnimatorLayer layer;
    layer.states = {{"A", 1, true, 1, {}}, {"B", 1, true, 1, {}}};
    layer.transitions = {{"A", "B", {{k.mode, "p", k.threshold}}}};
    c->layers = {layer};
    auto& a = engine.CreateObject("o").AddComponent<Animator>();
    a.controller = c;
    // Just the setter for the parameter's type is called, since one of another type would be
    // ignored. A trigger parameter has no line here and would stay unset.
    if (k.type == Type::Int) a.SetInteger("p", static_cast<int>(k.value));
    if (k.type == Type::Float) a.SetFloat("p", k.value);
    if (k.type == Type::Bool) a.SetBool("p", k.value != 0);
    engine.Frame(kFrame);
    EXPECT_EQ(a.currentStateName(), k.moves ? "B" : "A");
}

// Greater and Less are strict, so a value equal to the threshold does not pass. The last two cases
// pair a test with the wrong type: 1 is greater than 0, but on a bool the number test still fails.
// Names go to GoogleTest unchanged and must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, AnimatorConditions,
                         ::testing::Values(ConditionCase{"IntGreaterAtThreshold", Type::Int, Mode::Greater, 2, 2,
                                                         false},
                                           ConditionCase{"IntGreaterAbove", Type::Int, Mode::Greater, 2, 3, true},
                                           ConditionCase{"IntLess", Type::Int, Mode::Less, 2, 1, true},
                                           ConditionCase{"IntEquals", Type::Int, Mode::Equals, 5, 5, true},
                                           ConditionCase{"IntNotEqualSame", Type::Int, Mode::NotEqual, 5, 5, false},
                                           ConditionCase{"FloatGreater", Type::Float, Mode::Greater, 0.5f, 0.51f, true},
                                           ConditionCase{"FloatLessNot", Type::Float, Mode::Less, 0.5f, 0.5f, false},
                                           ConditionCase{"BoolIfNot", Type::Bool, Mode::IfNot, 0, 0, true},
                                           ConditionCase{"BoolIfNotWhenTrue", Type::Bool, Mode::IfNot, 0, 1, false},
                                           ConditionCase{"NumberTestOnABool", Type::Bool, Mode::Greater, 0, 1, false},
                                           ConditionCase{"SwitchTestOnANumber", Type::Int, Mode::If, 0, 1, false}),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace engine
