#pragma once
// Turns the button on its object into one that shows the rewarded video. It sets no pending
// flag of its own, so a video shown through it pays only the offers already pending.
#include "platform/core/behaviour.h"

class ShowRewardedAdButton final : public engine::CopyableBehaviour<ShowRewardedAdButton> {
public:
    void Start() override;
};
