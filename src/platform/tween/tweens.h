#pragma once
// Starting and stopping tweens. Each call returns the new tween for chaining its settings
// (ease, delay, loops, callbacks); it first moves in the next frame's tween step and reads
// its start value when it starts, after its delay. A tween ends silently, without callbacks,
// when its target is destroyed (which is how a scene load drops the old scene's tweens).
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/tween/catmull_rom_path.h"
#include "platform/tween/path_track.h"
#include "platform/tween/tween.h"

namespace engine {

enum class Axis { X, Y, Z };

Tween& MoveTo(SceneObject& object, Vec3 worldEnd, float duration);
Tween& LocalMoveTo(SceneObject& object, Vec3 localEnd, float duration);
// One axis only; the other two stay free for other moves.
Tween& MoveAxisTo(SceneObject& object, Axis axis, float worldEnd, float duration);
Tween& LocalMoveAxisTo(SceneObject& object, Axis axis, float localEnd, float duration);
// Euler angles in degrees, each interpolated on its own from the angles read at the start
// (which lie in 0..360), so 360 -> 0 turns a full circle.
Tween& RotateTo(SceneObject& object, Vec3 worldEulerEnd, float duration);
Tween& LocalRotateTo(SceneObject& object, Vec3 localEulerEnd, float duration);
// Local scale.
Tween& ScaleTo(SceneObject& object, Vec3 end, float duration);

// Any float: `getter` gives the start when the tween starts, `setter` takes every value.
// Bound to `target`'s life.
Tween& FloatTo(LifeRef target, std::function<float()> getter, std::function<void(float)> setter, float end,
               float duration);
// A plain value from `from` to `to`, handed to `onValue`; bound to `target`.
Tween& ValueTo(Component& target, float from, float to, float duration, std::function<void(float)> onValue);
Tween& ValueTo(SceneObject& target, float from, float to, float duration, std::function<void(float)> onValue);

// Shakes of local scale, local position or local Euler angles around the value at the start:
// out by `punch`, `vibrato` oscillations, each swing back past the start scaled by
// `elasticity` (clamped to 0..1), dying away to end exactly on the start value. The ease
// shapes the time of the shake.
Tween& PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity);
Tween& PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity);
Tween& PunchRotation(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity);

// Along a uniform Catmull-Rom curve from the object's position through `worldWaypoints`
// (the position is left out when it already is the first waypoint). Every section between
// two points takes the same share of `duration`; the ease applies to the whole path.
Tween& PathMove(SceneObject& object, std::vector<Vec3> worldWaypoints, float duration, PathOptions options = {});

// Ends the tweens bound to the object (including those of its components), or to the
// component. `complete` first applies their final values and runs their callbacks.
void KillTweensOf(const SceneObject& object, bool complete = false);
void KillTweensOf(const Component& component, bool complete = false);

// Tweens of the current engine that have not ended.
int ActiveTweenCount();

}  // namespace engine
