/*
 * Works out where widgets land on the screen by giving the outermost canvas a frame and placing
 * each object below it inside its parent's frame. A single query climbs to the root and places the
 * chain back down, while the walk over a canvas hands each frame on to the children; both use the
 * same placing step, so they agree. Frames stay in signed screen pixels until a rectangle is
 * handed out. Moving a pivot to a screen point runs that step backwards.
 */
#include "platform/ui/widget_layout.h"

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/full_bleed.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vec2 XY(Vec3 v) {
    return {v.x, v.y};
}

// A rectangle as the screen image of its local minimum corner plus a signed size, so negative
// scales (mirrored widgets) need no special case until the end.
struct Frame {
    Vec2 corner;
    Vec2 size;
    Vec2 pixelsPerUnit;
};

// An object without a RectTransform gets this one, which spans the whole parent, so plain grouping
// objects can sit between widgets.
RectTransform Stretch() {
    RectTransform r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return r;
}

RectTransform RectOf(const SceneObject& o) {
    const RectTransform* r = o.GetComponent<RectTransform>();
    return r ? *r : Stretch();
}

// The point of the parent's frame that the widget's local position is measured from.
Vec2 AnchorPoint(const Frame& parent, const RectTransform& r) {
    Vec2 low = parent.corner + Mul(r.anchorMin, parent.size);
    Vec2 high = parent.corner + Mul(r.anchorMax, parent.size);
    // With anchors 0 and 1 in a parent 200 wide at corner 100, a pivot of 0.5 gives 100 + 200 *
    // 0.5 = 200. When both anchors are equal the pivot drops out.
    return low + Mul(high - low, r.pivot);
}

Frame Place(const Frame& parent, const SceneObject& o) {
    RectTransform r = RectOf(o);
    Vec2 anchorSpan = Mul(r.anchorMax - r.anchorMin, parent.size);
    Vec2 pivot = AnchorPoint(parent, r) + Mul(parent.pixelsPerUnit, XY(o.localPosition()));
    Vec2 scale = XY(o.localScale());
    // Scale covers the stretched span too. With a parent 400 wide at corner 0, equal anchors of
    // 0.5, 2 pixels per unit, sizeDelta 100 and scale 0.5, the size is 0.5 * (0 + 200) = 100; a
    // pivot of 0.5 at 200 then puts the corner at 150.
    Vec2 size = Mul(scale, anchorSpan + Mul(parent.pixelsPerUnit, r.sizeDelta));
    return {pivot - Mul(r.pivot, size), size, Mul(parent.pixelsPerUnit, scale)};
}

// The canvas root fills the screen's safe area (y up, so the bottom band comes first).
Frame RootFrame(const SceneObject& root) {
    const Screen& screen = root.engine().screen();
    // The root must hold a Canvas, as the pointer is used unchecked.
    float s = root.GetComponent<Canvas>()->scaleFactor();
    return {{screen.safeArea.left, screen.safeArea.bottom}, {screen.safeWidth(), screen.safeHeight()}, {s, s}};
}

// The rectangle a widget is drawn and hit in: its frame's, or the whole screen's.
Rect ShownRect(const SceneObject& o, const Frame& f) {
    // Only the shown rectangle grows to the screen; children are still placed from the frame.
    if (o.GetComponent<FullBleed>()) {
        const Screen& screen = o.engine().screen();
        return {{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
    }
    // A mirrored frame with corner 300 and size -100 becomes the span 200 to 300.
    Vec2 a = f.corner, b = f.corner + f.size;
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The frame of `o`.
std::optional<Frame> FrameOf(const SceneObject& o) {
    const SceneObject* root = CanvasRootOf(o);
    if (!root) return std::nullopt;
    std::vector<const SceneObject*> chain;
    // The root stays out of the chain because its frame comes from the screen; for the root itself
    // the chain is empty.
    for (const SceneObject* p = &o; p != root; p = p->parent()) chain.push_back(p);
    Frame f = RootFrame(*root);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = Place(f, **it);
    return f;
}

WidgetLayout LayoutFrom(const SceneObject& o, const Frame& f, const Canvas* canvas) {
    return WidgetLayout{ShownRect(o, f), f.pixelsPerUnit, canvas};
}

void WalkLayouts(const SceneObject& o, const Frame& f, const Canvas* canvas,
                 const std::function<void(const SceneObject&, const WidgetLayout&)>& visit) {
    visit(o, LayoutFrom(o, f, canvas));
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        const SceneObject& child = o.child(i);
        // An inactive child is skipped with everything below it.
        if (child.activeInHierarchy()) WalkLayouts(child, Place(f, child), canvas, visit);
    }
}

}  // namespace

const SceneObject* CanvasRootOf(const SceneObject& object) {
    const SceneObject* root = nullptr;
    // The climb goes on past a canvas it finds, so the last one found, the outermost, wins; the
    // object itself counts.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->GetComponent<Canvas>()) root = o;
    return root;
}

std::optional<WidgetLayout> LayoutOf(const SceneObject& widget) {
    auto f = FrameOf(widget);
    if (!f) return std::nullopt;
    return LayoutFrom(widget, *f, CanvasRootOf(widget)->GetComponent<Canvas>());
}

void ForEachWidgetLayout(const SceneObject& canvasRoot,
                         const std::function<void(const SceneObject&, const WidgetLayout&)>& visit) {
    if (!canvasRoot.activeInHierarchy()) return;
    WalkLayouts(canvasRoot, RootFrame(canvasRoot), canvasRoot.GetComponent<Canvas>(), visit);
}

std::optional<Vec2> PivotOnScreen(const SceneObject& widget) {
    auto f = FrameOf(widget);
    if (!f) return std::nullopt;
    // The signed size keeps this right for mirrored widgets.
    return f->corner + Mul(RectOf(widget).pivot, f->size);
}

bool PlacePivotAt(SceneObject& widget, Vec2 screen) {
    const SceneObject* root = CanvasRootOf(widget);
    if (!root || root == &widget) return false;
    Frame parent = *FrameOf(*widget.parent());
    // The anchor point does not depend on the widget's own position, so Place can be inverted:
    // anchor 200, target 260 and 2 pixels per unit give a local 30.
    Vec2 offset = screen - AnchorPoint(parent, RectOf(widget));
    Vec2 ppu = parent.pixelsPerUnit;
    if (ppu.x == 0 || ppu.y == 0) return false;
    Vec3 p = widget.localPosition();
    widget.SetLocalPosition({offset.x / ppu.x, offset.y / ppu.y, p.z});
    return true;
}

}  // namespace engine
