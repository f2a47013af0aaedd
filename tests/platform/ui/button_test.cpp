/*
 * Checks when a button runs its listeners and how its state colours a graphic. The fixture builds
 * a canvas with one button whose first listener counts into clicks, so tests either use that count
 * or clear the listeners first. Clicks are made by calling Click directly, without pointer input.
 * Colours are read from the engine's draw list, since the tint appears there and the graphic's own
 * color is left unchanged.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/widget_draw_order.h"
#include "platform/ui/widget_fixture.h"

namespace engine {
namespace {

class ButtonTest : public ::testing::Test {
protected:
    // Declared first because the canvas and button below are built inside it, in that order.
    Engine engine;
    SceneObject& canvas = test::MakeCanvas(engine);
    int clicks = 0;
    Button& button = test::MakeButton(engine, canvas, "Play", {200, 100}, clicks);
};

TEST_F(ButtonTest, ClickRunsTheListenersInOrderWhileTheButtonTakesClicks) {
    std::vector<std::string> calls;
    // Drops the fixture's counting listener, so that calls holds the whole record.
    button.RemoveAllListeners();
    button.AddListener([&] { calls.push_back("sound"); });
    button.AddListener([&] {
        calls.push_back("page");
        // Takes effect from the next click.
        button.AddListener([&] { calls.push_back("late"); });
    });
    // An empty listener must neither break the click nor add a call.
    button.AddListener(nullptr);
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"sound", "page"}));

    calls.clear();
    // Each way of refusing clicks is undone before the next is tried, so each is tested alone.
    button.interactable = false;
    button.Click();
    button.interactable = true;
    button.SetEnabled(false);
    button.Click();
    button.SetEnabled(true);
    button.object().SetActive(false);
    button.Click();
    EXPECT_TRUE(calls.empty());

    button.object().SetActive(true);
    button.Click();
    // The second click runs "page" again and adds another "late", but that one would first run on
    // a third click.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound", "page", "late"}));
}

TEST_F(ButtonTest, AListenerThatDisablesTheButtonLetsTheOthersRun) {
    button.AddListener([this] { button.interactable = false; });
    button.AddListener([this] { ++clicks; });
    // The first click runs both counting listeners, the fixture's and the one added after the
    // disabling one. The second click is refused, so the count stays at 2.
    button.Click();
    button.Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TintShowsTheStateOnTheTargetGraphic) {
    auto colourOf = [this](const Graphic* g) {
        for (const DrawnGraphic& d : GraphicsInDrawOrder(engine))
            if (d.graphic == g) return d.color;
        // A colour no drawn graphic should have, marking one that is absent from the draw list.
        return Color{-1, -1, -1, -1};
    };
    Image& own = *button.object().GetComponent<Image>();
    own.color = {1, 0.5f, 1, 1};
    EXPECT_EQ(colourOf(&own), own.color);
    button.interactable = false;
    // The tint multiplies the graphic's colour: green is 0.5 * 0.78 = 0.39.
    EXPECT_EQ(colourOf(&own), Color(0.78f, 0.39f, 0.78f, 0.5f));

    Image& icon = test::MakeImage(engine, button.object(), "Icon", {50, 50});
    button.targetGraphic = &icon;
    EXPECT_EQ(colourOf(&icon), button.disabledColor);
    EXPECT_EQ(colourOf(&own), own.color);
    button.transition = Button::Transition::None;
    EXPECT_EQ(colourOf(&icon), Color::White());
}

TEST_F(ButtonTest, CopiesKeepTheirListenersAndTintTheirOwnGraphic) {
    Image& icon = test::MakeImage(engine, button.object(), "Icon", {50, 50});
    button.targetGraphic = &icon;
    SceneObject& copy = engine.Instantiate(button.object(), &canvas);
    Button* copied = copy.GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    // A target inside the copied tree must become the copy's own child. The copied listener still
    // counts into the fixture's clicks.
    EXPECT_EQ(copied->tintTarget(), copy.FindChild("Icon")->GetComponent<Image>());
    copied->Click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
