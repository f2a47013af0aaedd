#pragma once
// A click sound on the button of its own object, played on the click channel.
#include "platform/core/behaviour.h"

class ButtonSound final : public engine::CopyableBehaviour<ButtonSound> {
public:
    // Without a sound manager in the scene at start, the button stays silent for good.
    void Start() override;
};
