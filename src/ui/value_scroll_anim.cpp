#include "ui/value_scroll_anim.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/tween/tweens.h"

void ValueScrollAnim::ShowValue(int scoreGot) {
    txt = engine::Ref<engine::Text>(object().GetComponent<engine::Text>());
    engine::KillTweensOf(object());
    // The count shows whole numbers reached so far, so it never runs ahead of the value.
    engine::ValueTo(object(), 0, static_cast<float>(scoreGot), duation, [this](float v) { OnUpdateVal(static_cast<int>(v)); })
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay);
}

void ValueScrollAnim::OnUpdateVal(int val) {
    if (auto* label = txt.get()) label->text = std::to_string(val);
}
