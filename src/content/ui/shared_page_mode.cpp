#include "content/ui/shared_page_mode.h"

#include "ui/ui_handler_base.h"

namespace content {

void SharedPageMode::OnEnable() {
    auto* controller = BaseGame::UIHandlerBase::Instance.get();
    // Only a fail starts the countdown; every other opening is the vehicle selection.
    const bool offer = controller && controller->startTimer;
    if (offerGroup) offerGroup->SetActive(offer);
    if (vehicleGroup) vehicleGroup->SetActive(!offer);
}

void SharedPageMode::RemapRefs(const engine::RefRemap& map) {
    map(offerGroup);
    map(vehicleGroup);
}

}  // namespace content
