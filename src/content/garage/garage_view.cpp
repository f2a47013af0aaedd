/*
 * Swaps the scene's view to the garage on enable and back on disable.
 */
#include "content/garage/garage_view.h"

#include "platform/core/engine.h"

namespace content {

void GarageView::OnEnable() {
    if (showroom) showroom->SetActive(true);
    if (veil) veil->SetActive(false);
    for (engine::Camera* camera : engine().FindObjectsOfType<engine::Camera>()) {
        // Cameras already disabled are skipped, so OnDisable doesn't turn on one that was off
        // before.
        if (camera == garageCamera.get() || !camera->enabled() || !camera->isMain) continue;
        camera->SetEnabled(false);
        setAside_.emplace_back(camera);
    }
}

void GarageView::OnDisable() {
    // A camera may have been destroyed meanwhile, hence the test.
    for (auto& camera : setAside_)
        if (camera) camera->SetEnabled(true);
    setAside_.clear();
    if (showroom) showroom->SetActive(false);
    if (veil) veil->SetActive(true);
}

void GarageView::RemapRefs(const engine::RefRemap& map) {
    map(showroom);
    map(garageCamera);
    map(veil);
}

}  // namespace content
