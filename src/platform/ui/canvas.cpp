/*
 * Turns the safe area's size into one scale for the widget tree, either fitting the reference
 * inside it or blending the two ratios as logarithms.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/widget_input.h"

namespace engine {

float Canvas::ScaleFactor(const Screen& screen) const {
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1;
    // Sized for the part of the screen its controls may use.
    const float width = screen.safeWidth(), height = screen.safeHeight();
    // Returning here also keeps zero and negative sizes out of the logarithms.
    if (!(width > 0) || !(height > 0)) return 0;
    if (expand) return std::min(width / referenceResolution.x, height / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float wide = std::log2(width / referenceResolution.x);
    float tall = std::log2(height / referenceResolution.y);
    // Reference 1080 x 1920 on a 2160 x 1920 area: wide 1, tall 0, so match 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(wide + (tall - wide) * match);
}

float Canvas::scaleFactor() const {
    return ScaleFactor(engine().screen());
}

void Canvas::Awake() {
    engine().System<WidgetInput>();
}

}  // namespace engine
