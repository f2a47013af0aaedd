#pragma once
// Turns the button on its object into one that shows the rewarded video. With an offer, the
// video is shown for it and pays it when watched to the end; without one it sets no pending flag,
// so a video shown through it pays only the offers already pending.
#include <optional>

#include "platform/core/behaviour.h"
#include "services/ad_manager.h"

class ShowRewardedAdButton final : public engine::CopyableBehaviour<ShowRewardedAdButton> {
public:
    std::optional<AdManager::Offer> offer;

    void Start() override;
};
