#pragma once
// The boot scene's starter: once the ad service is up, it moves on to the scene after the boot.
#include "platform/core/behaviour.h"

class XMLMenu final : public engine::CopyableBehaviour<XMLMenu> {
public:
    void Start() override;
};
