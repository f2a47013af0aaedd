/*
 * Polls the daily bonus and keeps an endless scale tween running while a claim is due. Follow acts
 * only when the due state differs from `pulsing_`, so the polling does not restart a running
 * pulse.
 */
#include "ui/daily_bonus_gift.h"

#include "economy/daily_bonus.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/tween/tweens.h"

namespace BaseGame {

void DailyBonusGift::Start() {
    restScale_ = object().localScale();
    Follow();
}

void DailyBonusGift::Update() {
    if (engine().time().unscaledTime() >= nextCheck_) Follow();
}

void DailyBonusGift::Follow() {
    nextCheck_ = engine().time().unscaledTime() + 1;
    auto wait = DailyBonus::TimeToNextClaim();
    // No wait at all, like a wait above zero, counts as not due.
    const bool due = wait && *wait == DailyBonus::TimeSpan{0};
    if (due == pulsing_) return;
    pulsing_ = due;
    // Only its own pulse: the page's fades tween the same picture.
    pulse_.Kill();
    // A killed pulse can stop part-way, so the size is put back before standing still or pulsing
    // again.
    object().SetLocalScale(restScale_);
    if (due)
        pulse_ = engine::ScaleTo(object(), restScale_ * endScale, duration)
                     .SetEase(engine::Ease::OutQuad)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .Handle();
}

}  // namespace BaseGame
