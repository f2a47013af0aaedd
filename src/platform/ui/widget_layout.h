#pragma once
// Where a widget object lands on the screen: shared by drawing and by hit testing, so what is
// seen is what takes the pointer.
#include <functional>
#include <optional>

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace engine {

struct WidgetLayout {
    Rect rect;
    // Screen pixels per canvas unit at this widget (the canvas's scale times the local scales
    // on the way), for sizing text.
    Vec2 pixelsPerUnit;
    // The outermost canvas above the widget; a canvas inside another is laid out as part of it.
    const Canvas* canvas = nullptr;
};

// The widget's rectangle for the engine's current screen; empty when no canvas is above it.
std::optional<WidgetLayout> LayoutOf(const SceneObject& widget);

// Every active object under a canvas root (the root first, then hierarchy order) with its
// layout, placed in one walk down from the root: a pass over all widgets that asked LayoutOf
// for each would climb to the root and place every ancestor again.
void ForEachWidgetLayout(const SceneObject& canvasRoot,
                         const std::function<void(const SceneObject&, const WidgetLayout&)>& visit);

// Where the widget's pivot is on the screen; empty when no canvas is above it.
std::optional<Vec2> PivotOnScreen(const SceneObject& widget);
// Sets the widget's local position x, y so that its pivot lands on `screen` (to fly a piece
// from one widget to another). False, and nothing changes, for a widget that cannot be placed:
// no canvas above it, the canvas itself, or a parent scaled to nothing.
bool PlacePivotAt(SceneObject& widget, Vec2 screen);

// The outermost object with a Canvas on the way from `object` to its root, or null.
const SceneObject* CanvasRootOf(const SceneObject& object);

}  // namespace engine
