/*
 * Checks finding a widget's pivot on the screen, placing it at a given pixel, and flying one
 * widget to another over time. The fixture builds a coin in a scaled bottom panel and a counter in
 * a top bar, so that the two have different parents, anchors and scales. Tests advance time
 * through Run and compare pivots in pixels through ExpectAt.
 */
#include "platform/ui/widget_move.h"

#include <gtest/gtest.h>

#include "platform/tween/ease.h"
#include "platform/ui/widget_fixture.h"
#include "platform/ui/widget_layout.h"

namespace engine {
namespace {

// A failed ASSERT_TRUE leaves only this helper; the calling test carries on.
void ExpectAt(const SceneObject& widget, Vec2 screen) {
    auto p = PivotOnScreen(widget);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, screen.x, 1e-2f);
    EXPECT_NEAR(p->y, screen.y, 1e-2f);
}

class WidgetMoveTest : public ::testing::Test {
protected:
    // The canvas member is initialised before this body runs, so it already exists when the screen
    // size is set.
    WidgetMoveTest() {
        engine.screen() = {540, 960};
        auto& bottomPanel = test::MakeRect(engine, canvas, "Bottom", {400, 200});
        RectTransform& b = *bottomPanel.GetComponent<RectTransform>();
        b.anchorMin = b.anchorMax = b.pivot = {0, 0};
        bottomPanel.SetLocalScale({2, 2, 1});
        coin = &test::MakeRect(engine, bottomPanel, "Coin", {20, 20}, {10, 10});
        auto& topBar = test::MakeRect(engine, canvas, "Top", {1080, 150});
        RectTransform& t = *topBar.GetComponent<RectTransform>();
        t.anchorMin = t.anchorMax = t.pivot = {0.5f, 1};
        counter = &test::MakeRect(engine, topBar, "Counter", {60, 60}, {-40, -30});
        RectTransform& c = *counter->GetComponent<RectTransform>();
        c.anchorMin = c.anchorMax = {1, 1};
    }
    // Steps whole frames of 0.05 s. The small margin absorbs rounding in the summed t, so
    // Run(0.5f) gives 10 frames and not an eleventh.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine.Frame(0.05f);
    }

    // Declared before canvas, whose initialiser uses it.
    Engine engine;
    SceneObject& canvas = test::MakeCanvas(engine);
    SceneObject* coin = nullptr;
    SceneObject* counter = nullptr;
};

TEST_F(WidgetMoveTest, PivotsAreFoundAndPlacedWhateverTheAnchors) {
    // Half-size screen: the bottom panel stands on the origin at twice its size, one pixel per unit.
    ExpectAt(*coin, {200 + 10, 100 + 10});
    // The counter hangs from the top bar's right end: 540 - 40, 960 - 30, halved.
    ExpectAt(*counter, {520, 945});
    ASSERT_TRUE(PlacePivotAt(*coin, {300, 700}));
    ExpectAt(*coin, {300, 700});
    EXPECT_EQ(coin->localPosition().z, 0);
    auto layout = LayoutOf(*coin);
    EXPECT_NEAR(layout->rect.center().x, 300, 1e-3f);
}

TEST_F(WidgetMoveTest, SomeWidgetsCannotBePlaced) {
    EXPECT_FALSE(PlacePivotAt(canvas, {1, 1}));
    auto& loose = engine.CreateObject("loose");
    EXPECT_FALSE(PlacePivotAt(loose, {1, 1}));
    EXPECT_FALSE(PivotOnScreen(loose).has_value());
    // With a zero x scale every local x lands on the same pixel, so no position can answer the
    // request; the call has to refuse and leave the coin untouched.
    coin->parent()->SetLocalScale({0, 1, 1});
    Vec3 before = coin->localPosition();
    EXPECT_FALSE(PlacePivotAt(*coin, {1, 1}));
    EXPECT_EQ(coin->localPosition(), before);
}

TEST_F(WidgetMoveTest, ACoinFliesToTheCounter) {
    // Linear easing makes the halfway point the plain mean of start and target, (365, 527.5).
    MoveWidgetTo(*coin, *counter, 1).SetEase(Ease::Linear);
    Run(0.5f);
    ExpectAt(*coin, {(210 + 520) * 0.5f, (110 + 945) * 0.5f});
    // Brings the total to 1.1 s, past the 1 s flight, so an overshoot would show.
    Run(0.6f);
    ExpectAt(*coin, {520, 945});
}

TEST_F(WidgetMoveTest, ATargetGoneBeforeTheStartLeavesTheWidgetWhereItIs) {
    // The delay keeps the move from starting before the counter is destroyed.
    MoveWidgetTo(*coin, *counter, 1).SetDelay(0.5f);
    engine.DestroyImmediate(*counter);
    Run(2);
    ExpectAt(*coin, {210, 110});
}

}  // namespace
}  // namespace engine
