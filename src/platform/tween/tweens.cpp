/*
 * Builds the ready-made tweens: each function picks a track and the accessors it drives, ties the
 * tween to a life, and adds it to the engine's TweenSystem. Moves, turns and scales of whole
 * vectors use Vec3Track, single axes and plain values use FloatTrack, and punches and paths have
 * their own tracks. The reference returned is the stored tween, so ease, delay, loops and
 * callbacks can be chained onto it before its first step in a later frame. The kill and count
 * functions only look the system up and do nothing, or give 0, without one.
 */
#include "platform/tween/tweens.h"

#include <memory>
#include <utility>

#include "platform/core/engine.h"
#include "platform/tween/transform_tracks.h"
#include "platform/tween/tween_system.h"

namespace engine {
namespace {
TweenSystem& TweensOf(Engine& engine) {
    return engine.System<TweenSystem>();
}

// The track is built with the object first and the remaining arguments in the order of its
// constructor. The object's own life is the target, so no separate owner is needed.
template <class Track, class... Args>
Tween& OnObject(SceneObject& object, float duration, Args&&... args) {
    return TweensOf(object.engine())
        .Add(object.life(), nullptr, std::make_unique<Track>(object, std::forward<Args>(args)...), duration);
}

// Returns a reference into v, so callers can both read and assign the chosen coordinate.
float& Coordinate(Vec3& v, Axis axis) {
    switch (axis) {
        case Axis::X:
            return v.x;
        case Axis::Y:
            return v.y;
        case Axis::Z:
            return v.z;
    }
    return v.x;
}

// Drives one coordinate as a float through a whole-vector getter and setter. Two of these on
// different axes of one object can run together, whereas two Vec3Tracks would overwrite each
// other's result.
Tween& AxisTo(SceneObject& object, Vec3Getter get, Vec3Setter set, Axis axis, float end, float duration) {
    // The object is captured by reference, so the lambdas are valid only while it exists; passing
    // its life as the target lets the tween end before a step once that life is dead.
    auto getter = [&object, get, axis] {
        Vec3 v = (object.*get)();
        return Coordinate(v, axis);
    };
    // The other axes are read anew on every step, so moves along them are kept.
    auto setter = [&object, get, set, axis](float value) {
        Vec3 v = (object.*get)();
        Coordinate(v, axis) = value;
        (object.*set)(v);
    };
    return TweensOf(object.engine())
        .Add(object.life(), nullptr, std::make_unique<FloatTrack>(getter, setter, end), duration);
}

Tween& ValueOn(Engine& engine, LifeRef target, LifeRef owner, float from, float to, float duration,
               std::function<void(float)> onValue) {
    // The getter returns a constant, so the start is the given number and not something read when
    // the delay ends.
    auto track = std::make_unique<FloatTrack>([from] { return from; }, std::move(onValue), to);
    return TweensOf(engine).Add(std::move(target), std::move(owner), std::move(track), duration);
}
}  // namespace

Tween& MoveTo(SceneObject& object, Vec3 worldEnd, float duration) {
    return OnObject<Vec3Track>(object, duration, &SceneObject::position, &SceneObject::SetPosition, worldEnd);
}

Tween& LocalMoveTo(SceneObject& object, Vec3 localEnd, float duration) {
    return OnObject<Vec3Track>(object, duration, &SceneObject::localPosition, &SceneObject::SetLocalPosition, localEnd);
}

Tween& MoveAxisTo(SceneObject& object, Axis axis, float worldEnd, float duration) {
    return AxisTo(object, &SceneObject::position, &SceneObject::SetPosition, axis, worldEnd, duration);
}

Tween& LocalMoveAxisTo(SceneObject& object, Axis axis, float localEnd, float duration) {
    return AxisTo(object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, axis, localEnd, duration);
}

// The angles are interpolated as numbers, not along the shortest turn: from 350 to 10 the object
// goes back through 340 degrees.
Tween& RotateTo(SceneObject& object, Vec3 worldEulerEnd, float duration) {
    return OnObject<Vec3Track>(object, duration, &SceneObject::eulerAngles, &SceneObject::SetEulerAngles,
                               worldEulerEnd);
}

Tween& LocalRotateTo(SceneObject& object, Vec3 localEulerEnd, float duration) {
    return OnObject<Vec3Track>(object, duration, &SceneObject::localEulerAngles, &SceneObject::SetLocalEulerAngles,
                               localEulerEnd);
}

Tween& ScaleTo(SceneObject& object, Vec3 end, float duration) {
    return OnObject<Vec3Track>(object, duration, &SceneObject::localScale, &SceneObject::SetLocalScale, end);
}

// Only a life is given here, not an object to ask for its engine, so the current engine is used.
// With no owner, the tween is found by a kill only through that same life.
Tween& FloatTo(LifeRef target, std::function<float()> getter, std::function<void(float)> setter, float end,
               float duration) {
    auto track = std::make_unique<FloatTrack>(std::move(getter), std::move(setter), end);
    return TweensOf(Engine::Current()).Add(std::move(target), nullptr, std::move(track), duration);
}

// The object's life goes in as owner, so the tween is ended by a kill on either the component or
// its object.
Tween& ValueTo(Component& target, float from, float to, float duration, std::function<void(float)> onValue) {
    return ValueOn(target.engine(), target.life(), target.object().life(), from, to, duration, std::move(onValue));
}

Tween& ValueTo(SceneObject& target, float from, float to, float duration, std::function<void(float)> onValue) {
    return ValueOn(target.engine(), target.life(), nullptr, from, to, duration, std::move(onValue));
}

// The punch is an offset added to the scale read at the start, not a scale to reach: 0.2 on a
// scale of 1 peaks near 1.2. With a vibrato of 5 there are 10 half-swings, sized 1, then 0.9 times
// the elasticity on the far side, then 0.8, and so on.
Tween& PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return OnObject<PunchTrack>(object, duration, &SceneObject::localScale, &SceneObject::SetLocalScale, punch, vibrato,
                                elasticity);
}

Tween& PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return OnObject<PunchTrack>(object, duration, &SceneObject::localPosition, &SceneObject::SetLocalPosition, punch,
                                vibrato, elasticity);
}

Tween& PunchRotation(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return OnObject<PunchTrack>(object, duration, &SceneObject::localEulerAngles, &SceneObject::SetLocalEulerAngles,
                                punch, vibrato, elasticity);
}

// The waypoints are moved into the track, which joins them to the object's position only when the
// tween starts, so a delayed move sets out from wherever the object is by then.
Tween& PathMove(SceneObject& object, std::vector<Vec3> worldWaypoints, float duration, PathOptions options) {
    return OnObject<PathTrack>(object, duration, std::move(worldWaypoints), options);
}

void KillTweensOf(const SceneObject& object, bool complete) {
    if (auto* tweens = object.engine().FindSystem<TweenSystem>()) tweens->KillTweensOf(*object.life(), complete);
}

// Matches the component's own life only; tweens on its object or on sibling components go on.
void KillTweensOf(const Component& component, bool complete) {
    if (auto* tweens = component.engine().FindSystem<TweenSystem>()) tweens->KillTweensOf(*component.life(), complete);
}

int ActiveTweenCount() {
    auto* tweens = Engine::Current().FindSystem<TweenSystem>();
    return tweens ? tweens->ActiveCount() : 0;
}

}  // namespace engine
