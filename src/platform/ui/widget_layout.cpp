#include "platform/ui/widget_layout.h"

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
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

Frame Place(const Frame& parent, const SceneObject& o) {
    RectTransform stretch;
    stretch.anchorMin = {0, 0};
    stretch.anchorMax = {1, 1};
    stretch.sizeDelta = {0, 0};
    const RectTransform* rt = o.GetComponent<RectTransform>();
    const RectTransform& r = rt ? *rt : stretch;

    Vec2 anchorLow = parent.corner + Mul(r.anchorMin, parent.size);
    Vec2 anchorHigh = parent.corner + Mul(r.anchorMax, parent.size);
    Vec2 anchorPoint = anchorLow + Mul(anchorHigh - anchorLow, r.pivot);
    Vec2 pivot = anchorPoint + Mul(parent.pixelsPerUnit, XY(o.localPosition()));
    Vec2 scale = XY(o.localScale());
    Vec2 size = Mul(scale, (anchorHigh - anchorLow) + Mul(parent.pixelsPerUnit, r.sizeDelta));
    return {pivot - Mul(r.pivot, size), size, Mul(parent.pixelsPerUnit, scale)};
}

}  // namespace

const SceneObject* CanvasRootOf(const SceneObject& object) {
    const SceneObject* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->GetComponent<Canvas>()) root = o;
    return root;
}

std::optional<WidgetLayout> LayoutOf(const SceneObject& widget) {
    const SceneObject* root = CanvasRootOf(widget);
    if (!root) return std::nullopt;
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &widget; o != root; o = o->parent()) chain.push_back(o);

    const Canvas* canvas = root->GetComponent<Canvas>();
    const Screen& screen = widget.engine().screen();
    float s = canvas->ScaleFactor(screen);
    Frame f{{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}, {s, s}};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = Place(f, **it);

    Vec2 a = f.corner, b = f.corner + f.size;
    Rect rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    return WidgetLayout{rect, f.pixelsPerUnit, canvas};
}

}  // namespace engine
