#pragma once
// Where a widget sits in its parent's rectangle. The anchors mark a point (or a stretched area)
// of the parent's rectangle as fractions of it; the object's local position x, y is the offset
// of the widget's pivot from that point in canvas units; sizeDelta is the widget's size (added
// to the anchors' span when they stretch). The local scale scales the widget and its children
// around the pivot. Rotation is not part of the layout.
//
// An object under a canvas without a RectTransform fills its parent's rectangle.
#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace engine {

class RectTransform final : public Copyable<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
};

}  // namespace engine
