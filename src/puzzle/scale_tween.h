#pragma once
// Makes its object (usually a button) pulse in size for as long as it lives. A button that
// takes no clicks when this starts never pulses.
#include "platform/core/behaviour.h"

class ScaleTween final : public engine::CopyableBehaviour<ScaleTween> {
public:
    float endScale = 1.2f;
    float duration = 1.0f;

    void Start() override;
};
