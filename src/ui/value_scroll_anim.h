#pragma once
// Counts the number label on its own object up from 0.
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

class ValueScrollAnim final : public engine::CopyableBehaviour<ValueScrollAnim> {
public:
    float duation = 2;
    float delay = 1;
    engine::Ref<engine::Text> txt;

    // Starts over from 0 when a count is already running.
    void ShowValue(int scoreGot);
    void OnUpdateVal(int val);

    void RemapRefs(const engine::RefRemap& map) override { map(txt); }
};
