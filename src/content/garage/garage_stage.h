#pragma once
// The garage's stage: the vehicle on show stands in the middle of the podium, turning slowly,
// and the neighbour the garage shows beside it stands off to one side, a step back. Under the
// podium a line names the vehicle on show (its number and name) and what it takes: its
// price in coins, the level that brings it, or a video; or that it is already the player's.
#include <string>

#include "economy/upgrade_handler.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

namespace content {

class GarageStage final : public engine::CopyableBehaviour<GarageStage> {
public:
    engine::Ref<BaseGame::UpgradeHandler> garage;
    engine::Ref<engine::Text> caption;
    // In the turntable's units.
    float asideX = 7.5f;
    float asideBack = 6;
    float turnDegreesPerSecond = 35;

    void Update() override;
    void RemapRefs(const engine::RefRemap& map) override;

    // What the caption says for vehicle `vehicle` of `garage`.
    static std::string CaptionFor(const BaseGame::UpgradeHandler& garage, int vehicle);

private:
    float turn_ = 0;
};

}  // namespace content
