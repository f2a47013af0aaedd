/*
 * Takes a single page through its entrance, its rest and its exit, and compares positions, alphas,
 * scales and button state with values worked out from the timing of its element sets. MakePage()
 * builds the page hidden and lets the test fill the sets; Show() then starts the entrance and
 * TweenOutAllElements() the exit, while the headless device moves the clock. Elements are numbered
 * in the order they are made, across sets, and that number gives the resting place they are
 * checked against. Much of the timing is tested by stopping just before and just after a computed
 * moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "platform/device/headless/headless_device.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/ui_base.h"

namespace {

using BaseGame::UIBase;

// Half the 0.01 s by which neighbouring elements are staggered by default, so a test can stop
// between the start of one element and the start of the next.
constexpr float kFrame = 0.005f;

// The pointers refer to objects created through the engine and stay null until MakePage has run.
// The engine is declared before the device, which is constructed from it.
class UIBaseTest : public ::testing::Test {
protected:
    // A hidden page; `configure` fills its sets from the elements made by Element().
    UIBase& MakePage(const std::function<void(UIBase&)>& configure) {
        // The batch stays open until this function returns, so the page does not wake before its
        // button and sets are in place.
        engine::Lifecycle::Batch batch(engine.lifecycle());
        page = &engine.CreateObject("Page", nullptr, false);
        ui = &page->AddComponent<UIBase>();
        auto& buttonObject = engine.CreateObject("Button", page);
        button = &buttonObject.AddComponent<engine::Button>();
        // The button is not entered in `elements`, so index 0 is the first element a test fills
        // in.
        ui->buttons.emplace_back(button);
        configure(*ui);
        return *ui;
    }
    // An element at (x, 20) with an image and a text below it.
    engine::Ref<engine::SceneObject> Element(float x) {
        auto& e = engine.CreateObject("Element", page);
        e.SetLocalPosition({x, 20, 0});
        e.AddComponent<engine::Image>();
        engine.CreateObject("Label", &e).AddComponent<engine::Text>();
        // The index given here is what RestOf() and the checks go by, whichever set the element
        // ends up in.
        elements.push_back(&e);
        return engine::Ref<engine::SceneObject>(&e);
    }
    void Fill(UiElementSet& set, int n) {
        // The x position comes from the count over all sets, taken before the new element is
        // added. Two top elements and then one bottom element stand at 0, 100 and 200, which is
        // what RestOf() expects.
        for (int i = 0; i < n; ++i) set.elements.push_back(Element(static_cast<float>(elements.size()) * 100));
    }
    static engine::Vec3 RestOf(std::size_t i) { return {static_cast<float>(i) * 100, 20, 0}; }
    static float ImageAlpha(const engine::SceneObject& e) { return e.GetComponent<engine::Image>()->alpha(); }
    // Relies on the label being the element's first child, as Element() makes it.
    static float TextAlpha(const engine::SceneObject& e) { return e.child(0).GetComponent<engine::Text>()->alpha(); }
    void ExpectAtRest() const {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            EXPECT_NEAR(elements[i]->localPosition().x, RestOf(i).x, 1e-3f) << i;
            EXPECT_NEAR(elements[i]->localPosition().y, RestOf(i).y, 1e-3f) << i;
        }
    }
    void Show() { page->SetActive(true); }
    // One second outlasts the entrances it is used for: two top elements and one bottom element
    // take 0.42 + 0.41 = 0.83 s. An exit with two moving sets takes a full second, so tests of
    // those allow more.
    void Settle() { device.RunSeconds(1); }

    engine::Engine engine;
    engine::HeadlessDevice device{engine, kFrame};
    engine::SceneObject* page = nullptr;
    UIBase* ui = nullptr;
    engine::Button* button = nullptr;
    std::vector<engine::SceneObject*> elements;
};

TEST_F(UIBaseTest, TopElementsDropInOneAfterAnotherAndButtonsWaitForTheSettleTime) {
    MakePage([&](UIBase& u) { Fill(u.topElements, 3); });
    Show();
    // A set takes its delay, its time and one stagger step per element: 0 + 0.4 + 3 * 0.01 = 0.43
    // s.
    EXPECT_FLOAT_EQ(ui->totalDelay, 0.43f);
    EXPECT_FALSE(button->interactable);
    // No frame has run yet: showing the page already puts the elements 500 above their resting y
    // of 20 and makes them transparent, so they are not seen at rest first.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(elements[i]->localPosition().y, 520) << i;
        EXPECT_FLOAT_EQ(ImageAlpha(*elements[i]), 0) << i;
        EXPECT_FLOAT_EQ(TextAlpha(*elements[i]), 0) << i;
    }
    // Element i starts at i * 0.01 s. At 0.005 s only the first has moved; at 0.015 s the second
    // has too, while the third waits for 0.02 s.
    device.RunFrames(1);
    EXPECT_LT(elements[0]->localPosition().y, 520);
    EXPECT_FLOAT_EQ(elements[1]->localPosition().y, 520);
    device.RunFrames(2);
    EXPECT_LT(elements[1]->localPosition().y, 520);
    EXPECT_FLOAT_EQ(elements[2]->localPosition().y, 520);
    // Back-out passes the resting place before it lands.
    float lowest = 520;
    // The absolute clock can be used because the page was shown at time 0. The loop ends just
    // short of the 0.43 s at which the buttons wake.
    while (engine.time().time() < 0.42) {
        device.RunFrames(1);
        lowest = std::min(lowest, elements[0]->localPosition().y);
    }
    EXPECT_LT(lowest, 20);
    EXPECT_FALSE(button->interactable);
    device.RunSeconds(0.02f);
    EXPECT_TRUE(button->interactable);
    ExpectAtRest();
    EXPECT_FLOAT_EQ(ImageAlpha(*elements[2]), 1);
    EXPECT_FLOAT_EQ(TextAlpha(*elements[2]), 1);
}

TEST_F(UIBaseTest, WithoutTheOpenSoundTheTopSetStaysStillButButtonsStillWait) {
    MakePage([&](UIBase& u) {
        Fill(u.topElements, 3);
        u.needBtnOpenSound = false;
    });
    Show();
    // The wait is still 0.43 s although nothing moves: the button is dead at 0.2 s and live at
    // 0.45 s.
    device.RunSeconds(0.2f);
    ExpectAtRest();
    EXPECT_FLOAT_EQ(ImageAlpha(*elements[0]), 1);
    EXPECT_FALSE(button->interactable);
    device.RunSeconds(0.25f);
    EXPECT_TRUE(button->interactable);
}

struct SettleCase {
    const char* name;
    // Fills the page's sets. The fill function is handed in because the cases are built outside
    // any fixture and cannot call Fill() themselves.
    std::function<void(UIBase&, const std::function<void(UiElementSet&, int)>&)> sets;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class SettleTimeTest : public UIBaseTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SettleTimeTest, SettleTimeAddsUpTheMovingAndFadingSets) {
    MakePage([&](UIBase& u) { GetParam().sets(u, [&](UiElementSet& set, int n) { Fill(set, n); }); });
    // A page made hidden is created when it is first shown.
    Show();
    EXPECT_FLOAT_EQ(ui->totalDelay, GetParam().expected);
    // Hides the page without an exit and shows it again: the settle time must be worked out
    // afresh, so three top elements give 0.43 s again and not 0.86 s.
    page->SetActive(false);
    Show();
    EXPECT_FLOAT_EQ(ui->totalDelay, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, SettleTimeTest,
    ::testing::Values(
        SettleCase{"Empty", [](UIBase&, auto&) {}, 0},
        SettleCase{"TopOfThree", [](UIBase& u, auto& fill) { fill(u.topElements, 3); }, 0.43f},
        SettleCase{"SidesAddUp",
                   [](UIBase& u, auto& fill) {
                       // Sets follow one another in the sum. Left: 0.4 + 1 * 0.01 = 0.41 s. Right,
                       // with its own delay and time: 0.1 + 0.5 + 2 * 0.01 = 0.62 s.
                       fill(u.leftElements, 1);
                       fill(u.rightElements, 2);
                       u.rightElements.Delay = 0.1f;
                       u.rightElements.time = 0.5f;
                   },
                   0.41f + 0.62f},
        SettleCase{"PulseAndScaleDoNotCount",
                   [](UIBase& u, auto& fill) {
                       // Only the two fading elements count: 0.4 + 2 * 0.01 = 0.42 s. The pulsing
                       // and scaling sets add nothing, however many elements they hold.
                       fill(u.onlyFadeElements, 2);
                       fill(u.AnimElements, 2);
                       fill(u.scaleElements, 4);
                   },
                   0.42f},
        SettleCase{"BottomWithSlowElements",
                   [](UIBase& u, auto& fill) {
                       // The stagger step is multiplied by the element count: 0.4 + 4 * 0.1 = 0.8
                       // s.
                       fill(u.bottomElements, 4);
                       u.bottomElements.elementsDelay = 0.1f;
                   },
                   0.8f}),
    [](const auto& param) { return std::string(param.param.name); });

struct DirectionCase {
    const char* name;
    // A pointer to member lets one test body work on whichever of the four side sets the case
    // names.
    UiElementSet UIBase::*set;
    engine::Vec3 direction;
};

void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class DirectionTest : public UIBaseTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(DirectionTest, EachSetEntersAndLeavesOnItsOwnSide) {
    const DirectionCase& c = GetParam();
    MakePage([&](UIBase& u) {
        Fill(u.*c.set, 1);
        (u.*c.set).distance = 300;
    });
    Show();
    // Read before any frame, so this is the starting offset. For the bottom set y is 20 - 300 =
    // -280.
    engine::Vec3 start = elements[0]->localPosition();
    EXPECT_NEAR(start.x, RestOf(0).x + c.direction.x * 300, 1e-3f);
    EXPECT_NEAR(start.y, RestOf(0).y + c.direction.y * 300, 1e-3f);
    Settle();
    ExpectAtRest();
    ui->TweenOutAllElements();
    // At 0.45 s the 0.4 s move is over but the 0.2 s margin still holds the page up. At 0.65 s the
    // page is hidden, and its elements have been put back for the next entrance.
    device.RunSeconds(0.45f);
    engine::Vec3 out = elements[0]->localPosition();
    EXPECT_NEAR(out.x, RestOf(0).x + c.direction.x * 300, 1e-3f);
    EXPECT_NEAR(out.y, RestOf(0).y + c.direction.y * 300, 1e-3f);
    EXPECT_FLOAT_EQ(ImageAlpha(*elements[0]), 0);
    EXPECT_TRUE(page->activeSelf());
    device.RunSeconds(0.2f);
    EXPECT_FALSE(page->activeSelf());
    ExpectAtRest();
}

INSTANTIATE_TEST_SUITE_P(Sides, DirectionTest,
                         ::testing::Values(DirectionCase{"Top", &UIBase::topElements, {0, 1, 0}},
                                           DirectionCase{"Bottom", &UIBase::bottomElements, {0, -1, 0}},
                                           DirectionCase{"Left", &UIBase::leftElements, {-1, 0, 0}},
                                           DirectionCase{"Right", &UIBase::rightElements, {1, 0, 0}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(UIBaseTest, ExitOfTopAndBottomSetsEndsAfterBothTimesAndTheMargin) {
    MakePage([&](UIBase& u) {
        Fill(u.topElements, 2);
        Fill(u.bottomElements, 1);
    });
    Show();
    Settle();
    ui->TweenOutAllElements();
    // The exit adds up the times of the sets and the margin, without stagger steps: 0.4 + 0.4 +
    // 0.2 = 1.0 s, between the checks at 0.98 s and 1.01 s.
    device.RunSeconds(0.98f);
    EXPECT_TRUE(page->activeSelf());
    device.RunSeconds(0.03f);
    EXPECT_FALSE(page->activeSelf());
    ExpectAtRest();
}

// The exit moves each element out on its set's out-ease and fades it on the page's fade
// (only-fade set) out-ease, over the set's time: sampled through the exit, every frame stands
// where those curves put it.
TEST_F(UIBaseTest, TheExitMovesOnItsSetsEaseAndFadesOnThePagesFadeEase) {
    MakePage([&](UIBase& u) {
        Fill(u.topElements, 1);
        Fill(u.onlyFadeElements, 1);
        // Two clearly different curves, so moving on the fade's ease or fading on the set's ease
        // would miss the expected values.
        u.topElements.momentEaseOut = engine::Ease::OutBounce;
        u.onlyFadeElements.momentEaseOut = engine::Ease::InCubic;
    });
    Show();
    Settle();
    ui->TweenOutAllElements();
    const float time = ui->topElements.time, distance = ui->topElements.distance;
    // t is the time since the exit began, once the frame inside the loop has run. At a quarter of
    // the way the fade has reached 0.25 cubed, so alpha should be about 0.984. The 2 % tolerance
    // leaves room for rounding in the clock.
    for (float t = kFrame; t < time; t += kFrame) {
        device.RunFrames(1);
        const float p = t / time;
        SCOPED_TRACE(t);
        EXPECT_NEAR(elements[0]->localPosition().y, RestOf(0).y + distance * engine::EaseValue(engine::Ease::OutBounce, p),
                    distance * 0.02f);
        const float faded = 1 - engine::EaseValue(engine::Ease::InCubic, p);
        EXPECT_NEAR(ImageAlpha(*elements[0]), faded, 0.02f);
        EXPECT_NEAR(TextAlpha(*elements[1]), faded, 0.02f);
    }
}

TEST_F(UIBaseTest, WithoutTweenOutLeavingHidesAtOnceAndRestoresNothing) {
    MakePage([&](UIBase& u) {
        Fill(u.topElements, 1);
        u.needTweenOut = false;
    });
    Show();
    device.RunFrames(2);
    // Two frames into the entrance the element is still on its way. Leaving hides the page inside
    // the call, and the element stays exactly where it was caught.
    engine::Vec3 caught = elements[0]->localPosition();
    ui->TweenOutAllElements();
    EXPECT_FALSE(page->activeSelf());
    EXPECT_EQ(elements[0]->localPosition(), caught);
    EXPECT_FALSE(ui->exitPending());
}

// The exit fades even without page fades; the page at rest is whole again, so the next
// entrance, which fades nothing in, shows it as built.
TEST_F(UIBaseTest, WithoutPageFadesTheExitStillFadesAndTheNextEntranceShowsThePageWhole) {
    MakePage([&](UIBase& u) {
        Fill(u.topElements, 1);
        Fill(u.onlyFadeElements, 1);
        u.needFade = false;
    });
    Show();
    // No frame has run since Show(), so alpha 1 here means that the entrance did not start from
    // transparent.
    EXPECT_FLOAT_EQ(ImageAlpha(*elements[0]), 1);
    EXPECT_FLOAT_EQ(TextAlpha(*elements[1]), 1);
    Settle();
    ui->TweenOutAllElements();
    // Late enough for both fades to be over, early enough for the page still to be up.
    device.RunSeconds(0.7f);
    EXPECT_TRUE(page->activeSelf());
    for (auto* e : elements) {
        EXPECT_FLOAT_EQ(ImageAlpha(*e), 0);
        EXPECT_FLOAT_EQ(TextAlpha(*e), 0);
    }
    Settle();
    EXPECT_FALSE(page->activeSelf());
    // This entrance fades nothing in, so the elements are visible again only because the end of
    // the exit restored their alpha.
    Show();
    Settle();
    EXPECT_FLOAT_EQ(ImageAlpha(*elements[0]), 1);
    EXPECT_FLOAT_EQ(TextAlpha(*elements[1]), 1);
}

TEST_F(UIBaseTest, ScaleElementsGrowFromNothingAndTheExitLeavesThem) {
    MakePage([&](UIBase& u) { Fill(u.scaleElements, 2); });
    Show();
    EXPECT_EQ(elements[1]->localScale(), (engine::Vec3{0, 0, 0}));
    Settle();
    EXPECT_EQ(elements[1]->localScale(), engine::Vec3::One());
    EXPECT_TRUE(button->interactable);
    ui->TweenOutAllElements();
    // Scale elements have no part in the exit, which leaves the 0.2 s margin alone: the page is up
    // at 0.1 s and gone at 0.25 s.
    device.RunSeconds(0.1f);
    EXPECT_EQ(elements[1]->localScale(), engine::Vec3::One());
    EXPECT_FLOAT_EQ(ImageAlpha(*elements[1]), 1);
    device.RunSeconds(0.15f);
    EXPECT_FALSE(page->activeSelf());
}

TEST_F(UIBaseTest, PulseRunsOnlyWhenAskedForAndStopsWhereItIs) {
    MakePage([&](UIBase& u) { Fill(u.AnimElements, 1); });
    Show();
    // With IsScaleAnim still false this call must not start anything.
    ui->ScaleLoopObjects();
    device.RunSeconds(0.3f);
    EXPECT_EQ(elements[0]->localScale(), engine::Vec3::One());

    ui->IsScaleAnim = true;
    ui->ScaleLoopObjects();
    float largest = 1;
    // 400 frames of 5 ms watch two seconds of the pulse, long enough to see it grow by more than a
    // twentieth.
    for (int i = 0; i < 400; ++i) {
        device.RunFrames(1);
        largest = std::max(largest, elements[0]->localScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    // Much later there is still exactly one tween for the one element: the pulse neither runs out
    // nor piles up.
    device.RunSeconds(7.3f);
    EXPECT_EQ(engine::ActiveTweenCount(), 1);
    ui->StopScaleLoopObjects();
    // Stopping ends the tween where it stands, without returning the scale to 1, so the value
    // taken here must hold.
    engine::Vec3 stopped = elements[0]->localScale();
    device.RunSeconds(0.5f);
    EXPECT_EQ(elements[0]->localScale(), stopped);
    EXPECT_EQ(engine::ActiveTweenCount(), 0);
}

TEST_F(UIBaseTest, LeavingTwiceOrDuringTheEntranceStillBringsTheElementsHome) {
    MakePage([&](UIBase& u) {
        Fill(u.topElements, 1);
        Fill(u.leftElements, 1);
    });
    Show();
    // Leaves 50 ms into the entrance and again 15 ms into the exit, so each call finds the
    // elements away from their resting places.
    device.RunFrames(10);
    ui->TweenOutAllElements();
    device.RunFrames(3);
    ui->TweenOutAllElements();
    device.RunSeconds(0.45f);
    // The way out is measured from the resting place, not from where the element was caught: 20 +
    // 500 = 520 for the top element and 100 - 500 = -400 for the left one.
    EXPECT_NEAR(elements[0]->localPosition().y, 520, 1e-3f);
    EXPECT_NEAR(elements[1]->localPosition().x, 100 - 500, 1e-3f);
    Settle();
    EXPECT_FALSE(page->activeSelf());
    ExpectAtRest();
    Show();
    Settle();
    ExpectAtRest();
}

TEST_F(UIBaseTest, EndingAnExitEarlyHidesThePageWithItsElementsAtRest) {
    MakePage([&](UIBase& u) { Fill(u.rightElements, 2); });
    Show();
    Settle();
    ui->TweenOutAllElements();
    device.RunFrames(5);
    EXPECT_TRUE(ui->exitPending());
    ui->CompleteExitNow();
    EXPECT_FALSE(ui->exitPending());
    EXPECT_FALSE(page->activeSelf());
    ExpectAtRest();
    // Runs on past the time the exit would have taken: a tween left over from it would move the
    // elements again.
    Settle();
    ExpectAtRest();
}

// Whatever the time scale when a page starts to enter or leave, it never hangs half way once
// the game's time stands still: the next frame it is whole and settled, or down and at rest.
TEST_F(UIBaseTest, WhenTimeStopsMidwayAnEntranceSettlesAndAnExitEndsAtOnce) {
    MakePage([&](UIBase& u) {
        Fill(u.topElements, 2);
        Fill(u.onlyFadeElements, 1);
        Fill(u.scaleElements, 1);
    });
    // 0 stops time before a single frame has run, 0.1 in the middle of the movement. Both passes
    // use the same page, so the first must leave it fit to be shown again.
    for (float stopAt : {0.0f, 0.1f}) {
        engine.time().SetTimeScale(1);
        Show();
        device.RunSeconds(stopAt);
        engine.time().SetTimeScale(0);
        device.RunFrames(1);
        ExpectAtRest();
        for (auto* e : elements) EXPECT_FLOAT_EQ(ImageAlpha(*e), 1) << stopAt;
        // Element 3 is the scaling one: two top elements and one fading element come before it.
        EXPECT_EQ(elements[3]->localScale(), engine::Vec3::One());
        EXPECT_TRUE(button->interactable) << stopAt;

        engine.time().SetTimeScale(1);
        ui->TweenOutAllElements();
        device.RunSeconds(stopAt);
        engine.time().SetTimeScale(0);
        device.RunFrames(1);
        EXPECT_FALSE(page->activeSelf()) << stopAt;
        EXPECT_FALSE(ui->exitPending());
        ExpectAtRest();
        for (auto* e : elements) EXPECT_FLOAT_EQ(TextAlpha(*e), 1) << stopAt;
    }
}

// Shown while time stands still, a page stands there whole from its first frame.
TEST_F(UIBaseTest, APageShownWhileTimeStandsStillIsWholeAtOnce) {
    MakePage([&](UIBase& u) {
        Fill(u.bottomElements, 2);
        Fill(u.onlyFadeElements, 1);
        Fill(u.scaleElements, 1);
    });
    engine.time().SetTimeScale(0);
    Show();
    // Checked without running a frame, unlike the case where time stops midway, which is given
    // one.
    ExpectAtRest();
    for (auto* e : elements) EXPECT_FLOAT_EQ(ImageAlpha(*e), 1);
    EXPECT_EQ(elements[3]->localScale(), engine::Vec3::One());
    EXPECT_TRUE(button->interactable);
}

// A page on its way out lets presses through to what lies under it, and takes them again when
// it is shown again.
TEST_F(UIBaseTest, ALeavingPageTakesNoPointerUntilShownAgain) {
    MakePage([&](UIBase& u) { Fill(u.onlyFadeElements, 1); });
    auto& veil = *elements[0]->GetComponent<engine::Image>();
    Show();
    Settle();
    EXPECT_TRUE(veil.raycastTarget);
    ui->TweenOutAllElements();
    // Goes off within the call that starts the exit, not when the page is finally hidden.
    EXPECT_FALSE(veil.raycastTarget);
    EXPECT_FALSE(button->interactable);
    Settle();
    EXPECT_FALSE(page->activeSelf());
    Show();
    EXPECT_TRUE(veil.raycastTarget);
}

}  // namespace
