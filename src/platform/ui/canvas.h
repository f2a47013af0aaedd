#pragma once
// The root of a widget tree drawn over the 3D scene. Widgets are sized in canvas units, laid out
// for the reference resolution; the canvas scales them to the screen by blending how much wider
// and how much taller the screen is than the reference (on a logarithmic scale, so a screen twice
// as wide and half as tall keeps scale 1 at an even blend). The canvas stands in the screen's
// safe area (Screen::safeArea) and is sized for it.
#include "platform/core/component.h"
#include "platform/core/screen.h"
#include "platform/core/vec.h"

namespace engine {

class Canvas final : public Copyable<Canvas> {
public:
    Vec2 referenceResolution{1080, 1920};
    // 0 follows the width, 1 the height.
    float matchWidthOrHeight = 0.5f;
    // Instead of the blend, the whole reference area fits the screen: the smaller of the two
    // ratios, so a tall phone gets more room above and below and a short one at the sides,
    // and nothing laid out within the reference leaves the screen.
    bool expand = false;
    // Canvases with a higher order are drawn later, on top, and take the pointer first.
    int sortingOrder = 0;

    // Screen pixels per canvas unit; 0 for an empty screen, 1 for an unusable reference.
    float ScaleFactor(const Screen& screen) const;
    // The same for the engine's current screen.
    float scaleFactor() const;

    // A canvas brings up the widget input, so its buttons take clicks.
    void Awake() override;
};

}  // namespace engine
