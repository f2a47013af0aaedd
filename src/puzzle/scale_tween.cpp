/*
 * Starts one endless tween that swings the object between its current size and endScale, unless
 * its button is not interactable at that moment.
 */
#include "puzzle/scale_tween.h"

#include "platform/core/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"

void ScaleTween::Start() {
    auto* button = object().GetComponent<engine::Button>();
    if (button && !button->interactable) return;
    engine::ScaleTo(object(), {endScale, endScale, endScale}, duration)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}
