#pragma once
// Spins its object about its own axes, after a begin delay, optionally reversing the sense at
// random intervals.
#include "platform/core/behaviour.h"
#include "platform/core/vec.h"

class Rotator final : public engine::CopyableBehaviour<Rotator> {
public:
    float rotationSpeed = 0;
    // Leaves the object alone entirely.
    bool gameDepended = false;
    // Weight of the spin per Euler angle.
    engine::Vec3 Axis{};
    float beginDelay = 0;
    // Base seconds between reversals; none when 0 or less.
    int randomRotChangeTimer = 0;
    int addedDelay = 1;
    float timePassed = 0;
    float delay = 0;

    void Update() override;

private:
    bool _enabled = false;
};
