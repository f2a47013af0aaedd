/*
 * Checks where widgets end up on the screen, in pixels with the origin at the bottom left and y
 * upwards. The rows of a table build a small tree under a fresh canvas, ask LayoutOf for the
 * widget's rectangle and compare its corners. Separate tests cover the reported scale and canvas,
 * the walk over a whole canvas, the children of a full-bleed widget, and a widget with no canvas.
 * No frame is run, so a layout has to follow from the screen, anchors, pivots and scales as they
 * stand when it is asked for.
 */
#include "platform/ui/widget_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/full_bleed.h"
#include "platform/ui/widget_fixture.h"

namespace engine {
namespace {

using test::MakeCanvas;
using test::MakeRect;

struct LayoutCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and no two rows may share one.
    std::string name;
    // Builds the widget under the canvas and returns it.
    std::function<SceneObject&(Engine&, SceneObject& canvas)> build;
    Rect expected;
    // Left out by rows that need no special screen. The default equals the canvas reference size,
    // so one unit is one pixel there. A third group in the braces gives the safe-area insets as
    // top, bottom, left, right.
    Screen screen{1080, 1920};
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase. Failures then show the case name instead of the struct's raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// Dereferences without a check, so the object must already have a RectTransform. MakeRect adds
// one; a plain CreateObject, like the group below, does not.
RectTransform& Rt(SceneObject& o) {
    return *o.GetComponent<RectTransform>();
}

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesTheWidgetOnTheScreen) {
    const LayoutCase& c = GetParam();
    Engine engine;
    engine.screen() = c.screen;
    SceneObject& widget = c.build(engine, MakeCanvas(engine));
    auto layout = LayoutOf(widget);
    // Ends the test here, as reading through an empty optional below would be undefined.
    ASSERT_TRUE(layout.has_value());
    // The tolerance covers expected values written to three decimals, such as 1706.675 for about
    // 1706.6754.
    EXPECT_NEAR(layout->rect.min.x, c.expected.min.x, 1e-3f);
    EXPECT_NEAR(layout->rect.min.y, c.expected.min.y, 1e-3f);
    EXPECT_NEAR(layout->rect.max.x, c.expected.max.x, 1e-3f);
    EXPECT_NEAR(layout->rect.max.y, c.expected.max.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Layout,
                         ::
                             testing::Values(LayoutCase{"CentredSquare",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            // The screen centre is (540, 960) and half the size
                                                            // is 50, giving 490 to 590 across and 910 to 1010
                                                            // up.
                                                            return MakeRect(e, c, "w", {100, 100});
                                                        },
                                                        {{490, 910}, {590, 1010}}},
                                             LayoutCase{"MovedFiveHundredUnitsUp",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            return MakeRect(e, c, "w", {100, 100}, {0, 500});
                                                        },
                                                        {{490, 1410}, {590, 1510}}},
                                             LayoutCase{"BottomLeftCornerPivot",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& w = MakeRect(e, c, "w", {200, 100}, {10, 20});
                                                            // All three move together to the bottom-left corner,
                                                            // so the offset (10, 20) becomes the place of the
                                                            // widget's own corner. Setting the anchors after
                                                            // MakeRect changes what the offset is measured from,
                                                            // not the offset itself.
                                                            Rt(w).anchorMin = Rt(w).anchorMax = Rt(w).pivot = {0, 0};
                                                            return w;
                                                        },
                                                        {{10, 20}, {210, 120}}},
                                             LayoutCase{"TopBar",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& w = MakeRect(e, c, "w", {300, 80}, {0, -50});
                                                            // Hung from the middle of the top edge: the top lies
                                                            // at 1920 - 50 = 1870 and the bottom 80 lower, while
                                                            // the pivot's 0.5 spreads the width of 300 evenly
                                                            // round x = 540.
                                                            Rt(w).anchorMin = Rt(w).anchorMax = Rt(w).pivot = {0.5f, 1};
                                                            return w;
                                                        },
                                                        {{390, 1790}, {690, 1870}}},
                                             LayoutCase{"StretchedWithMargins",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            // With the anchors apart, sizeDelta is added to the
                                                            // span between them, so a negative one makes
                                                            // margins: 1080 - 40 = 1040 wide, centred, leaves 20
                                                            // on either side.
                                                            auto& w = MakeRect(e, c, "w", {-40, -40});
                                                            Rt(w).anchorMin = {0, 0};
                                                            Rt(w).anchorMax = {1, 1};
                                                            return w;
                                                        },
                                                        {{20, 20}, {1060, 1900}}},
                                             LayoutCase{"ScaledAroundCentre",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& w = MakeRect(e, c, "w", {100, 100});
                                                            // Doubling about the central pivot pushes the edges
                                                            // out by 50, so 490 to 590 becomes 440 to 640.
                                                            w.SetLocalScale({2, 2, 1});
                                                            return w;
                                                        },
                                                        {{440, 860}, {640, 1060}}},
                                             LayoutCase{"ScaledAroundCornerPivot",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& w = MakeRect(e, c, "w", {100, 100});
                                                            // The pivot sits on the canvas centre and scaling
                                                            // works from it, so the widget grows only right and
                                                            // up: 540 + 200 = 740 and 960 + 300 = 1260.
                                                            Rt(w).pivot = {0, 0};
                                                            w.SetLocalScale({2, 3, 1});
                                                            return w;
                                                        },
                                                        {{540, 960}, {740, 1260}}},
                                             LayoutCase{"ScaledToNothing",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& w = MakeRect(e, c, "w", {100, 100}, {10, 0});
                                                            // A zero scale still yields a layout: an empty
                                                            // rectangle collapsed onto the pivot at x = 540 + 10
                                                            // = 550.
                                                            w.SetLocalScale({0, 0, 0});
                                                            return w;
                                                        },
                                                        {{550, 960}, {550, 960}}},
                                             LayoutCase{"Mirrored",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& w = MakeRect(e, c, "w", {100, 50});
                                                            Rt(w).pivot = {0, 0.5f};
                                                            // Flipping about the left-edge pivot lays the 100
                                                            // units out to the left of x = 540. The rectangle
                                                            // still comes back with min below max, 440 to 540.
                                                            w.SetLocalScale({-1, 1, 1});
                                                            return w;
                                                        },
                                                        {{440, 935}, {540, 985}}},
                                             LayoutCase{"ChildInTheCornerOfAScaledParent",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& panel = MakeRect(e, c, "panel", {400, 400});
                                                            panel.SetLocalScale({0.5f, 0.5f, 1});
                                                            // The panel's scale shrinks offset and size alike.
                                                            // Its top-right corner is at (640, 1060); the offset
                                                            // of -10 becomes 5 pixels, putting the right edge at
                                                            // 635, and the 100 units become 50, putting the left
                                                            // edge at 585.
                                                            auto& w = MakeRect(e, panel, "w", {100, 100}, {-10, 0});
                                                            Rt(w).anchorMin = Rt(w).anchorMax = Rt(w).pivot = {1, 1};
                                                            return w;
                                                        },
                                                        {{585, 1010}, {635, 1060}}},
                                             LayoutCase{"PlainObjectFillsItsParent",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& panel = MakeRect(e, c, "panel", {400, 200}, {100, 0});
                                                            // Has no RectTransform, so it passes on its parent's
                                                            // rectangle, 440 to 840 by 860 to 1060. The widget's
                                                            // anchors measure against that, and its left half
                                                            // ends at 640.
                                                            auto& group = e.CreateObject("group", &panel);
                                                            auto& w = MakeRect(e, group, "w", {0, 0});
                                                            Rt(w).anchorMin = {0, 0};
                                                            Rt(w).anchorMax = {0.5f, 1};
                                                            return w;
                                                        },
                                                        {{440, 860}, {640, 1060}}},
                                             LayoutCase{"NestedCanvasIsPartOfTheOuterOne",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& panel = MakeRect(e, c, "panel", {400, 200}, {100, 0});
                                                            // Must not restart the layout from the screen. The
                                                            // child stays centred on the panel's (640, 960),
                                                            // raised by 50; laid out against the whole screen it
                                                            // would centre on x = 540.
                                                            panel.AddComponent<Canvas>();
                                                            return MakeRect(e, panel, "w", {10, 10}, {0, 50});
                                                        },
                                                        {{635, 1005}, {645, 1015}}},
                                             LayoutCase{"HalfSizeScreen",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            // The canvas scale of 0.5 applies to offset and size
                                                            // alike: the centre lands at 480 + 250 = 730 and the
                                                            // height is 50 pixels.
                                                            return MakeRect(e, c, "w", {100, 100}, {0, 500});
                                                        },
                                                        {{245, 705}, {295, 755}},
                                                        {540, 960}},
                                             // 1080 x 1920 less a notch of 120 and a home bar of
                                             // 80 and a side band of 30 (a 1050 x 1720 area):
                                             // the corner stays clear of the notch.
                                             LayoutCase{"TopCornerUnderTheNotch",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& w = MakeRect(e, c, "w", {100, 100});
                                                            // The scale blends both axes of the safe area:
                                                            // sqrt(1050 / 1080 * 1720 / 1920) is about 0.93325,
                                                            // so 100 units take 93.325 pixels, measured right
                                                            // from 30 and down from 1920 - 120 = 1800.
                                                            Rt(w).anchorMin = Rt(w).anchorMax = Rt(w).pivot = {0, 1};
                                                            return w;
                                                        },
                                                        {{30, 1706.675f}, {123.325f, 1800}},
                                                        {1080, 1920, {120, 80, 30, 0}}},
                                             LayoutCase{"StretchedOverTheSafeArea",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& w = MakeRect(e, c, "w", {0, 0});
                                                            // Anchors 0 and 1 mean the edges of the safe area,
                                                            // not of the screen: 10 to 1080 - 20 = 1060 across
                                                            // and 80 to 1920 - 120 = 1800 up.
                                                            Rt(w).anchorMin = {0, 0};
                                                            Rt(w).anchorMax = {1, 1};
                                                            return w;
                                                        },
                                                        {{10, 80}, {1060, 1800}},
                                                        {1080, 1920, {120, 80, 10, 20}}},
                                             LayoutCase{"FullBleedCoversTheBands",
                                                        [](Engine& e, SceneObject& c) -> SceneObject& {
                                                            auto& panel = MakeRect(e, c, "panel", {400, 200}, {100, 0});
                                                            auto& w = MakeRect(e, panel, "w", {10, 10});
                                                            // Overrides the widget's own size, the offset panel
                                                            // above it and the insets.
                                                            w.AddComponent<FullBleed>();
                                                            return w;
                                                        },
                                                        {{0, 0}, {1080, 1920}},
                                                        {1080, 1920, {120, 80, 10, 20}}}),
                         [](const auto& param) { return param.param.name; });

TEST(Layout, ReportsTheScaleAtTheWidgetAndTheCanvasAbove) {
    Engine engine;
    engine.screen() = {540, 960};
    auto& canvasObject = test::MakeCanvas(engine);
    auto& panel = MakeRect(engine, canvasObject, "panel", {400, 400});
    panel.SetLocalScale({2, 3, 1});
    auto& w = MakeRect(engine, panel, "w", {10, 10});
    auto layout = LayoutOf(w);
    ASSERT_TRUE(layout.has_value());
    // The canvas scale of 0.5 times the panel's (2, 3) gives (1, 1.5), so the two axes have to be
    // kept apart.
    EXPECT_EQ(layout->pixelsPerUnit, Vec2(1, 1.5f));
    EXPECT_EQ(layout->canvas, canvasObject.GetComponent<Canvas>());
}

// The one walk down a canvas that drawing and hit testing use gives each active widget the
// layout LayoutOf gives it alone, in hierarchy order, through scales, a mirrored panel and a
// nested canvas, and leaves inactive branches out.
TEST(Layout, TheWalkDownACanvasPlacesEveryActiveWidgetAsLayoutOfDoes) {
    Engine engine;
    engine.screen() = {540, 960};
    auto& root = MakeCanvas(engine);
    auto& panel = MakeRect(engine, root, "panel", {400, 300}, {20, -40});
    // The uneven scale here and the mirroring below both carry down to the leaf. A walk that kept
    // a single factor, or lost the sign, would place the leaf differently from LayoutOf.
    panel.SetLocalScale({1.5f, 0.5f, 1});
    auto& mirrored = MakeRect(engine, panel, "mirrored", {100, 50}, {-30, 10});
    mirrored.SetLocalScale({-1, 1, 1});
    MakeRect(engine, mirrored, "leaf", {20, 20}, {5, 5});
    auto& inner = MakeRect(engine, root, "inner canvas", {200, 200}, {0, 300});
    inner.AddComponent<Canvas>();
    MakeRect(engine, inner, "in inner", {50, 60}, {10, 0});
    auto& hidden = MakeRect(engine, root, "hidden", {10, 10});
    MakeRect(engine, hidden, "under hidden", {10, 10});
    // Only the top of the branch is switched off; the child under it has to be skipped along with
    // it.
    hidden.SetActive(false);

    std::vector<std::string> visited;
    ForEachWidgetLayout(root, [&](const SceneObject& o, const WidgetLayout& layout) {
        // Recorded before the checks, since a failing ASSERT leaves only this lambda and the walk
        // goes on to the next widget.
        visited.push_back(o.name());
        const auto alone = LayoutOf(o);
        ASSERT_TRUE(alone.has_value()) << o.name();
        // Compared without a tolerance, unlike the table above, because both routes are expected
        // to give the very same numbers.
        EXPECT_EQ(layout.rect.min, alone->rect.min) << o.name();
        EXPECT_EQ(layout.rect.max, alone->rect.max) << o.name();
        EXPECT_EQ(layout.pixelsPerUnit, alone->pixelsPerUnit) << o.name();
        // Holds for the widgets under the inner canvas too: the outermost canvas is the one
        // reported.
        EXPECT_EQ(layout.canvas, root.GetComponent<Canvas>()) << o.name();
    });
    // Depth first, with parents before children and siblings in creation order, starting with the
    // canvas object itself.
    const std::vector<std::string> expected = {"Canvas", "panel", "mirrored", "leaf", "inner canvas", "in inner"};
    EXPECT_EQ(visited, expected);
}

// A veil over the whole screen leaves the controls under it inside the safe area.
TEST(Layout, AFullBleedWidgetsChildrenStayInTheSafeArea) {
    Engine engine;
    engine.screen() = {1080, 1920, {100, 100, 0, 0}};
    auto& root = MakeCanvas(engine);
    auto& veil = MakeRect(engine, root, "veil", {0, 0});
    Rt(veil).anchorMin = {0, 0};
    Rt(veil).anchorMax = {1, 1};
    veil.AddComponent<FullBleed>();
    auto& top = MakeRect(engine, veil, "top", {100, 100});
    // Hung from the top of whatever area the veil hands down: 1920 - 100 = 1820 for the safe area,
    // where the veil's own rectangle would give 1920. With no offset and the pivot on the top
    // edge, the canvas scale has no effect on the edge checked.
    Rt(top).anchorMin = Rt(top).anchorMax = Rt(top).pivot = {0.5f, 1};
    auto layout = LayoutOf(top);
    ASSERT_TRUE(layout.has_value());
    EXPECT_NEAR(layout->rect.max.y, 1820, 1e-3f);
    EXPECT_EQ(LayoutOf(veil)->rect, (Rect{{0, 0}, {1080, 1920}}));
}

TEST(Layout, NothingOutsideACanvas) {
    Engine engine;
    auto& loose = engine.CreateObject("loose");
    // A RectTransform alone is not enough: with no canvas above it the optional stays empty, so
    // callers have to test it before use.
    loose.AddComponent<RectTransform>();
    EXPECT_FALSE(LayoutOf(loose).has_value());
}

}  // namespace
}  // namespace engine
