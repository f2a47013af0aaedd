#pragma once
// Something a canvas draws (an image, a text): its colour and whether it takes the pointer.
#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace engine {

class Graphic : public Component {
public:
    Color color;
    // A graphic that takes the pointer catches presses for the nearest button above it, or
    // blocks them when there is none (a full-screen curtain blocks the page under it).
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    // Kept within 0..1, so an overshooting ease cannot push a fade out of range.
    void SetAlpha(float alpha);
};

}  // namespace engine
