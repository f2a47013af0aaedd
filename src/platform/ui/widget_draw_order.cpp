/*
 * Collects what the canvases show into one flat list. RootCanvases picks and sorts the outermost
 * canvases, then a layout walk over each appends the enabled graphics with their own colours.
 * Button tints are gathered in the same walk and multiplied in once that canvas is done.
 */
#include "platform/ui/widget_draw_order.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The outermost enabled canvases on active objects, sorted for drawing.
std::vector<const Canvas*> RootCanvases(Engine& engine) {
    std::vector<const Canvas*> roots;
    // A nested canvas is left out because the walk from its outermost canvas reaches its graphics;
    // if that outer canvas is disabled, the nested one is not drawn either.
    for (const Canvas* c : engine.FindObjectsOfType<Canvas>())
        if (c->enabled() && CanvasRootOf(c->object()) == &c->object()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace

std::vector<DrawnGraphic> GraphicsInDrawOrder(Engine& engine) {
    std::vector<DrawnGraphic> out;
    for (const Canvas* canvas : RootCanvases(engine)) {
        // Tints are kept per canvas and applied from this index on, so a button cannot tint a
        // graphic under another root.
        const std::size_t first = out.size();
        std::unordered_map<const Graphic*, Color> tints;
        ForEachWidgetLayout(canvas->object(), [&](const SceneObject& o, const WidgetLayout& layout) {
            for (const auto& c : o.components()) {
                // When two buttons tint the same graphic, the later one in the walk replaces the
                // earlier tint.
                if (const auto* b = dynamic_cast<const Button*>(c.get()); b && b->enabled())
                    if (const Graphic* g = b->tintTarget()) tints[g] = b->TintColor();
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back({g, layout, g->color});
            }
        });
        // A button may tint a graphic drawn before it, so the tints are known only at the end.
        for (std::size_t i = first; i < out.size(); ++i) {
            auto tint = tints.find(out[i].graphic);
            if (tint != tints.end()) out[i].color = Multiply(out[i].color, tint->second);
        }
    }
    return out;
}

}  // namespace engine
