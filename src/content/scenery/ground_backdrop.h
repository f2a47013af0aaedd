#pragma once
// A theme's flat ground, shown as the game camera's background instead of drawn. The ground is
// a level plane lit by the sun alone (its corners lie far beyond the car's headlight), so it
// is one colour all over, and it fills the screen under the game camera, which never sees the
// horizon: drawn, it would cost a quad over every pixel of every frame. What stands on it is
// cut at its level (ClipBelow), so nothing under it shows. While its theme is on, it keeps the
// camera's background the colour the sun gives the ground.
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
    void Update() override;
    void RemapRefs(const engine::RefRemap& map) override;

private:
    void Paint();
};

}  // namespace content
