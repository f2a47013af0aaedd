#pragma once
// Removes its object a set time after it starts (effects and other short-lived pieces).
#include "platform/core/behaviour.h"

class AutoDestroy final : public engine::CopyableBehaviour<AutoDestroy> {
public:
    float duration = 5.0f;

    void Start() override;
};
