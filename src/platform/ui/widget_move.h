#pragma once
// Flies a widget over the screen to where another widget is, as coins fly to the coin counter:
// the widget's pivot travels to the target's pivot as both stand when the move starts (after
// its delay), whatever their anchors and parents.
#include "platform/core/scene_object.h"
#include "platform/tween/tween.h"

namespace engine {

Tween& MoveWidgetTo(SceneObject& widget, const SceneObject& target, float duration);

}  // namespace engine
