#pragma once
// While the garage is on screen its own camera draws its showroom: the other main cameras of
// the scene step aside and come back when the garage goes, and so does a page's dark veil,
// which would dim the showroom.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"

namespace content {

class GarageView final : public engine::CopyableBehaviour<GarageView> {
public:
    engine::Ref<engine::SceneObject> showroom;
    engine::Ref<engine::Camera> garageCamera;
    engine::Ref<engine::SceneObject> veil;

    void OnEnable() override;
    void OnDisable() override;

    void RemapRefs(const engine::RefRemap& map) override;

private:
    std::vector<engine::Ref<engine::Camera>> setAside_;
};

}  // namespace content
