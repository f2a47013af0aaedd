#pragma once
// The gift picture of the daily-bonus button: it pulses while a claim would pay, and stands
// still at its own size while there is nothing to claim (between claims, after the last day).
#include "platform/core/behaviour.h"
#include "platform/core/vec.h"
#include "platform/tween/tween.h"

namespace BaseGame {

class DailyBonusGift final : public engine::CopyableBehaviour<DailyBonusGift> {
public:
    float endScale = 1.15f;
    float duration = 1.0f;

    void Start() override;
    // Looks again once a second, in unscaled time: the claim comes due while the game may be paused.
    void Update() override;

private:
    void Follow();

    engine::Vec3 restScale_{1, 1, 1};
    bool pulsing_ = false;
    engine::TweenHandle pulse_;
    double nextCheck_ = 0;
};

}  // namespace BaseGame
