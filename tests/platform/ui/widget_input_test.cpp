/*
 * Drives pointer events through whole engine frames and checks which button, if any, gets the
 * click. A press goes to the topmost graphic under the pointer, and the button is looked for on
 * that graphic's object and then among its parents. A click needs the release to land on the
 * button that was pressed, while it still takes clicks. Tests queue events on the engine's input
 * and call Frame to have them handled, or ask ButtonAt directly, which needs no frame. Widgets are
 * placed in canvas units, which equal pixels on the default screen.
 */
#include "platform/ui/widget_input.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/text.h"
#include "platform/ui/widget_fixture.h"

namespace engine {
namespace {

using test::MakeButton;
using test::MakeCanvas;
using test::MakeImage;

// The middle of the default 1080 × 1920 screen, where a widget made without an offset is centred.
constexpr Vec2 kCentre{540, 960};

class WidgetInputTest : public ::testing::Test {
protected:
    WidgetInput& input() { return engine.System<WidgetInput>(); }
    void Frame() { engine.Frame(1.0f / 60.0f); }
    // Press in one frame, release in the next.
    void Tap(Vec2 at) { Drag(at, at); }
    // The frame between the two events lets the press be handled before the release, so a test can
    // tell them apart.
    void Drag(Vec2 from, Vec2 to) {
        engine.input().QueuePointerDown(from);
        Frame();
        engine.input().QueuePointerUp(to);
        Frame();
    }

    Engine engine;
    SceneObject& canvas = MakeCanvas(engine);
    int clicksA = 0, clicksB = 0;
};

TEST_F(WidgetInputTest, PressAndReleaseOnAButtonClicksItOnce) {
    Button& a = MakeButton(engine, canvas, "A", {200, 100}, clicksA);
    Tap(kCentre);
    EXPECT_EQ(clicksA, 1);
    // Press and release within one frame count as well.
    engine.input().QueuePointerDown(kCentre);
    // Events keep their order within a frame, so this release still finds the press made just
    // before it.
    engine.input().QueuePointerUp(kCentre);
    Frame();
    EXPECT_EQ(clicksA, 2);
    Tap({10, 10});
    EXPECT_EQ(clicksA, 2);
    EXPECT_EQ(input().ButtonAt(kCentre), &a);
    EXPECT_EQ(input().ButtonAt({10, 10}), nullptr);
}

TEST_F(WidgetInputTest, TheTopmostWidgetTakesThePress) {
    Button& a = MakeButton(engine, canvas, "A", {200, 100}, clicksA);
    // A spans x 440 to 640 and B spans 540 to 740, so x = 600 lies on both and x = 460 on A alone.
    Button& b = MakeButton(engine, canvas, "B", {200, 100}, clicksB, {100, 0});
    // B is the later sibling, drawn over A where they overlap.
    EXPECT_EQ(input().ButtonAt({600, 960}), &b);
    EXPECT_EQ(input().ButtonAt({460, 960}), &a);
    // The first sibling is drawn first, so B drops beneath A without moving.
    b.object().SetSiblingIndex(0);
    EXPECT_EQ(input().ButtonAt({600, 960}), &a);

    // A canvas sorted higher wins even when its root comes earlier.
    auto& front = MakeCanvas(engine, "front", 5);
    front.SetSiblingIndex(0);
    int clicksFront = 0;
    // Spans x 575 to 625, so it covers the point where A and B overlap.
    Button& top = MakeButton(engine, front, "Top", {50, 50}, clicksFront, {60, 0});
    EXPECT_EQ(input().ButtonAt({600, 960}), &top);
    Tap({600, 960});
    EXPECT_EQ(clicksFront, 1);
    EXPECT_EQ(clicksA + clicksB, 0);
}

TEST_F(WidgetInputTest, AGraphicWithoutAButtonBlocksWhatIsUnderIt) {
    MakeButton(engine, canvas, "A", {200, 100}, clicksA);
    Image& curtain = MakeImage(engine, canvas, "Curtain", {2000, 3000});
    curtain.color.a = 0;  // invisible, still in the way
    Tap(kCentre);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(input().ButtonAt(kCentre), nullptr);

    // With raycastTarget off the image is still drawn but lets presses through, unlike zero alpha.
    curtain.raycastTarget = false;
    Tap(kCentre);
    EXPECT_EQ(clicksA, 1);
    curtain.raycastTarget = true;
    curtain.object().SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(clicksA, 2);
}

TEST_F(WidgetInputTest, ANonInteractableButtonIsNotClickedAndShieldsTheButtonAboveIt) {
    int outerClicks = 0;
    Button& outer = MakeButton(engine, canvas, "Outer", {600, 600}, outerClicks);
    // Inner is a child of Outer, so a search that skipped it would go on to Outer.
    Button& inner = MakeButton(engine, outer.object(), "Inner", {100, 100}, clicksA);
    inner.interactable = false;
    Tap(kCentre);
    // A button that is not interactable still ends the search, so the press is used up and Outer
    // is not clicked by mistake.
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(outerClicks, 0);
    // A disabled button is no button at all: the one above it takes the click.
    inner.interactable = true;
    inner.SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(outerClicks, 1);
    EXPECT_EQ(clicksA, 0);
}

TEST_F(WidgetInputTest, ALabelOnAButtonClicksTheButton) {
    Button& a = MakeButton(engine, canvas, "A", {200, 100}, clicksA);
    auto& label = test::MakeRect(engine, a.object(), "Label", {180, 80});
    // The text is the topmost graphic here and has no button of its own, so the click depends on
    // the search reaching its parent.
    label.AddComponent<Text>().text = "PLAY";
    Tap(kCentre);
    EXPECT_EQ(clicksA, 1);
}

TEST_F(WidgetInputTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
    MakeButton(engine, canvas, "A", {100, 100}, clicksA, {-200, 0});
    MakeButton(engine, canvas, "B", {100, 100}, clicksB, {200, 0});
    // The buttons are centred at x = 540 - 200 = 340 and 540 + 200 = 740. The second drag lets go
    // over empty space, which must not click either.
    Drag({340, 960}, {740, 960});
    Drag({340, 960}, {10, 10});
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0);
}

TEST_F(WidgetInputTest, AButtonThatStopsTakingClicksBeforeTheReleaseIsNotClicked) {
    Button& a = MakeButton(engine, canvas, "A", {200, 100}, clicksA);
    engine.input().QueuePointerDown(kCentre);
    Frame();
    EXPECT_TRUE(a.isPressed());
    // Whether the button takes clicks is checked again at the release, and the pressed state is
    // cleared even though no click follows.
    a.interactable = false;
    engine.input().QueuePointerUp(kCentre);
    Frame();
    EXPECT_EQ(clicksA, 0);
    EXPECT_FALSE(a.isPressed());
}

TEST_F(WidgetInputTest, AReleaseAndANewPressInOneFrameDropTheOldPress) {
    Button& a = MakeButton(engine, canvas, "A", {100, 100}, clicksA, {-200, 0});
    Button& b = MakeButton(engine, canvas, "B", {100, 100}, clicksB, {200, 0});
    engine.input().QueuePointerDown({340, 960});
    Frame();
    engine.input().QueuePointerUp({340, 960});
    // By the end of this frame a new press has begun, so the earlier one on A is dropped without a
    // click although its release was over A. The new press stays live and clicks B on its own
    // release.
    engine.input().QueuePointerDown({740, 960});
    Frame();
    EXPECT_EQ(clicksA, 0);
    EXPECT_FALSE(a.isPressed());
    EXPECT_TRUE(b.isPressed());
    engine.input().QueuePointerUp({740, 960});
    Frame();
    EXPECT_EQ(clicksB, 1);
}

TEST_F(WidgetInputTest, PressesOnWidgetsAreReportedForTheFrameOnly) {
    MakeImage(engine, canvas, "Panel", {200, 200});
    engine.input().QueuePointerDown(kCentre);
    Frame();
    EXPECT_TRUE(input().pointerOverWidget());
    Frame();
    // The pointer is still held down, but the flag tells of a press made in this frame, not of a
    // held one.
    EXPECT_FALSE(input().pointerOverWidget());
    engine.input().QueuePointerUp(kCentre);
    // This press lands outside the 200 × 200 panel, so it sets no flag.
    engine.input().QueuePointerDown({5, 5});
    Frame();
    EXPECT_FALSE(input().pointerOverWidget());
}

TEST_F(WidgetInputTest, HiddenOrDisabledCanvasesTakeNothing) {
    Button& a = MakeButton(engine, canvas, "A", {200, 100}, clicksA);
    // Disabling the canvas component and deactivating its object are separate switches, and either
    // one hides its widgets from input.
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(input().ButtonAt(kCentre), nullptr);
    canvas.GetComponent<Canvas>()->SetEnabled(true);
    canvas.SetActive(false);
    EXPECT_EQ(input().ButtonAt(kCentre), nullptr);
    canvas.SetActive(true);
    EXPECT_EQ(input().ButtonAt(kCentre), &a);
}

TEST_F(WidgetInputTest, DestroyingThePressedButtonOrItsObjectFromAListenerIsSafe) {
    Button& a = MakeButton(engine, canvas, "A", {200, 100}, clicksA);
    engine.input().QueuePointerDown(kCentre);
    Frame();
    // The press is still held when its button goes away, so the release must find no button
    // instead of using the old one.
    engine.DestroyImmediate(a.object());
    engine.input().QueuePointerUp(kCentre);
    Frame();
    EXPECT_EQ(clicksA, 0);

    Button& b = MakeButton(engine, canvas, "B", {200, 100}, clicksB);
    b.AddListener([this, &b] { engine.DestroyImmediate(b.object()); });
    // Runs after b is gone, so it captures the fixture and not b. The count of 1 below shows that
    // the click carries on through its remaining listeners.
    b.AddListener([this] { ++clicksA; });
    Tap(kCentre);
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(canvas.childCount(), 0u);
}

TEST_F(WidgetInputTest, ScreenCentreOfAWidgetClicksIt) {
    Button& b = MakeButton(engine, canvas, "B", {100, 100}, clicksB, {-300, 700});
    // Half the reference size gives a scale of 0.5. The centre (270, 480) plus half of (-300, 700)
    // is (120, 830).
    engine.screen() = {540, 960};
    Vec2 at = input().ScreenCenterOf(b.object());
    EXPECT_EQ(at, Vec2(120, 830));
    Tap(at);
    EXPECT_EQ(clicksB, 1);
    auto& loose = engine.CreateObject("loose");
    // An object outside any canvas has no place on the screen, so asking for its centre throws.
    EXPECT_THROW(input().ScreenCenterOf(loose), std::invalid_argument);
}

}  // namespace
}  // namespace engine
