#pragma once
// A group of page elements that enter and leave together, with its own distance, timing and eases.
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/tween/ease.h"

struct UiElementSet {
    // In entrance order.
    std::vector<engine::Ref<engine::SceneObject>> elements;
    // Local units an element travels when it moves in or out.
    float distance = 500;
    // Seconds of each move, fade and scale.
    float time = 0.4f;
    float Delay = 0;
    // Element i starts its entrance at Delay + i * elementsDelay.
    float elementsDelay = 0.01f;
    bool needFade = true;
    engine::Ease momentEaseIn = engine::Ease::OutBack;
    engine::Ease momentEaseOut = engine::Ease::OutBounce;

    // Seconds after the start at which element i begins its entrance.
    float StartDelayOf(std::size_t i) const { return Delay + static_cast<float>(i) * elementsDelay; }
};
