#pragma once
// Drives its object along a straight line from `from` to `to` in `seconds` of game time, over
// and over: at the end it starts again at `from`. The menu's vehicle goes round its road so.
#include "platform/core/behaviour.h"
#include "platform/core/vec.h"

class LoopDrive final : public engine::CopyableBehaviour<LoopDrive> {
public:
    engine::Vec3 from{};
    engine::Vec3 to{};
    float seconds = 4;

    void Update() override;

private:
    float elapsed_ = 0;
};
