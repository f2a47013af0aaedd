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
        const SceneObject& root = canvas->object();
        std::unordered_map<const Graphic*, Color> tints;
        for (const Button* b : root.GetComponentsInChildren<Button>())
            if (b->enabled())
                if (const Graphic* g = b->tintTarget()) tints[g] = b->TintColor();
        for (Graphic* g : root.GetComponentsInChildren<Graphic>()) {
            if (!g->enabled()) continue;
            auto layout = LayoutOf(g->object());
            auto tint = tints.find(g);
            Color color = tint == tints.end() ? g->color : Multiply(g->color, tint->second);
            out.push_back({g, *layout, color});
        }
    }
    return out;
}

}  // namespace engine
