#pragma once
// Tracks that drive a value read and written through accessors: a Vec3 of a scene object
// (position, rotation angles, scale), a punch around such a Vec3, or any float.
#include <functional>

#include "platform/core/scene_object.h"
#include "platform/tween/tween_track.h"

namespace engine {

using Vec3Getter = Vec3 (SceneObject::*)() const;
using Vec3Setter = void (SceneObject::*)(Vec3);

// From the value at the start to `end`, each component on its own (so rotation angles turn
// as far as their numbers say: 360 to 0 is a full circle).
class Vec3Track final : public TweenTrack {
public:
    Vec3Track(SceneObject& object, Vec3Getter get, Vec3Setter set, Vec3 end)
        : object_(object), get_(get), set_(set), end_(end) {}
    void Begin() override { start_ = (object_.*get_)(); }
    void Apply(const TweenStep& step) override;

private:
    SceneObject& object_;
    Vec3Getter get_;
    Vec3Setter set_;
    Vec3 start_{};
    Vec3 end_;
};

// Shakes around the value at the start by up to `punch` and comes back to it exactly.
class PunchTrack final : public TweenTrack {
public:
    PunchTrack(SceneObject& object, Vec3Getter get, Vec3Setter set, Vec3 punch, int vibrato, float elasticity)
        : object_(object), get_(get), set_(set), punch_(punch), vibrato_(vibrato), elasticity_(elasticity) {}
    void Begin() override { base_ = (object_.*get_)(); }
    void Apply(const TweenStep& step) override;

private:
    SceneObject& object_;
    Vec3Getter get_;
    Vec3Setter set_;
    Vec3 base_{};
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
};

class FloatTrack final : public TweenTrack {
public:
    FloatTrack(std::function<float()> get, std::function<void(float)> set, float end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void Begin() override { start_ = get_(); }
    void Apply(const TweenStep& step) override;

private:
    std::function<float()> get_;
    std::function<void(float)> set_;
    float start_ = 0;
    float end_;
};

}  // namespace engine
