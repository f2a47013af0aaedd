#pragma once
// Page 3 serves two screens: the pre-fail offer, opened by a fail while its countdown runs, and
// the vehicle selection after a vehicle unlock. Each time the page opens it shows the one its
// opener meant.
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace content {

class SharedPageMode final : public engine::CopyableBehaviour<SharedPageMode> {
public:
    engine::Ref<engine::SceneObject> offerGroup;
    engine::Ref<engine::SceneObject> vehicleGroup;

    void OnEnable() override;

    void RemapRefs(const engine::RefRemap& map) override;
};

}  // namespace content
