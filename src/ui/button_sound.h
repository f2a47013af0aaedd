#pragma once
// A click sound on the button of its own object, played on the click channel. A press that
// changes scene would cut the click short with its scene: that click sounds from an object of
// its own that outlives the load.
#include "platform/core/behaviour.h"

class SoundManager;

class ButtonSound final : public engine::CopyableBehaviour<ButtonSound> {
public:
    // Without a sound manager in the scene at start, the button stays silent for good.
    void Start() override;

private:
    void Click() const;
    void ClickOutlivingTheScene(const SoundManager& sound) const;
};
