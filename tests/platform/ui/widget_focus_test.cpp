/*
 * Drives keyboard focus through whole engine frames: a key or pointer press is queued as input,
 * one frame runs, and the tests then read the focus held by WidgetInput along with the buttons'
 * own state and click counters. One test walks Tab round the reachable buttons and clicks with
 * Enter; the other goes through ways the focus is lost.
 */
#include "platform/ui/widget_focus.h"

#include <gtest/gtest.h>

#include "platform/ui/widget_fixture.h"
#include "platform/ui/widget_input.h"

namespace engine {
namespace {

using test::MakeButton;
using test::MakeCanvas;

class WidgetFocusTest : public ::testing::Test {
protected:
    const WidgetFocus& focus() { return engine.System<WidgetInput>().focus(); }
    void Key(Key key) {
        engine.input().QueueKeyDown(static_cast<int>(key));
        engine.Frame(1.0f / 60.0f);
    }

    Engine engine;
    SceneObject& canvas = MakeCanvas(engine);
    int top = 0, left = 0, right = 0, hidden = 0;
    // A row of two under one above, and a fourth a finger cannot reach: it lies under `right`.
    Button& topButton = MakeButton(engine, canvas, "Top", {200, 100}, top, {0, 300});
    Button& leftButton = MakeButton(engine, canvas, "Left", {200, 100}, left, {-200, 0});
    // Made before `right` and wholly inside it, spanning 150 to 250 across against 100 to 300 from
    // the canvas centre.
    Button& hiddenButton = MakeButton(engine, canvas, "Hidden", {100, 50}, hidden, {200, 0});
    Button& rightButton = MakeButton(engine, canvas, "Right", {200, 100}, right, {200, 0});
};

TEST_F(WidgetFocusTest, TabGoesThroughThePressableButtonsInReadingOrderAndEnterClicks) {
    EXPECT_EQ(focus().focused(), nullptr);
    Key(Key::Enter);
    EXPECT_EQ(top + left + right, 0) << "nothing has the focus yet";
    Key(Key::Tab);
    EXPECT_EQ(focus().focused(), &topButton);
    EXPECT_TRUE(topButton.isFocused());
    EXPECT_NE(topButton.TintColor(), topButton.normalColor) << "the focus shows";
    Key(Key::Tab);
    EXPECT_EQ(focus().focused(), &leftButton);
    EXPECT_FALSE(topButton.isFocused());
    Key(Key::Tab);
    EXPECT_EQ(focus().focused(), &rightButton) << "the button under another is passed over";
    Key(Key::Enter);
    EXPECT_EQ(right, 1);
    EXPECT_TRUE(focus().tookEnter());
    Key(Key::Tab);
    EXPECT_EQ(focus().focused(), &topButton) << "round again";
    EXPECT_EQ(hidden, 0);
}

TEST_F(WidgetFocusTest, APointerPressEscapeOrAButtonGoneTakeTheFocusAway) {
    Key(Key::Tab);
    // x = 10 is left of the leftmost button, which starts at 540 - 200 - 100 = 240, so a press on
    // empty space is enough.
    engine.input().QueuePointerDown({10, 10});
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(focus().focused(), nullptr);
    Key(Key::Tab);
    Key(Key::Escape);
    EXPECT_EQ(focus().focused(), nullptr);
    Key(Key::Tab);
    topButton.object().SetActive(false);
    // The button went inactive between frames, so this frame has to drop the focus before Enter
    // can click it.
    Key(Key::Enter);
    EXPECT_EQ(focus().focused(), nullptr);
    EXPECT_EQ(top, 0);
    EXPECT_FALSE(topButton.isFocused());
}

}  // namespace
}  // namespace engine
