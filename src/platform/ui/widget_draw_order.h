#pragma once
// Every graphic the canvases show, in drawing order: canvases by sorting order (ties in the
// order of their root objects), and within a canvas in hierarchy order, so later siblings and
// children are drawn over earlier ones. The drawing device paints the list front to back;
// hit testing walks it backwards.
#include <vector>

#include "platform/core/vec.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widget_layout.h"

namespace engine {

class Engine;

struct DrawnGraphic {
    Graphic* graphic = nullptr;
    WidgetLayout layout;
    // The graphic's colour times the tint of a button that shows its state through it.
    Color color;
};

std::vector<DrawnGraphic> GraphicsInDrawOrder(Engine& engine);

}  // namespace engine
