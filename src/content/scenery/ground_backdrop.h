#pragma once
// A theme's flat ground, shown as the game camera's background instead of drawn. The ground is
// a level plane lit by the sun alone (its corners lie far beyond the car's headlight), so it
// is one colour all over, and it fills the screen under the game camera, which never sees the
// horizon: drawn, it would cost a quad over every pixel of every frame. What stands on it is
// cut at its level (ClipBelow), so nothing under it shows. When its theme comes on, it gives the
// camera's background the colour the sun gives the ground (the game's sun stands still).
#include "platform/anim/light.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/render/camera.h"

namespace content {

class GroundBackdrop final : public engine::CopyableBehaviour<GroundBackdrop> {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Light> sun;
    // The ground's own colour, unlit.
    engine::Color ground;

    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& map) override;
};

}  // namespace content
