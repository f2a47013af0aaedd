#pragma once
// Keeps the images and texts under its object invisible for `delay` seconds after it starts;
// the listed exceptions stay invisible after that too.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class DisplayWithDelay final : public engine::CopyableBehaviour<DisplayWithDelay> {
public:
    float delay = 5;
    std::vector<engine::Ref<engine::Image>> imgExceptions;
    std::vector<engine::Ref<engine::Text>> txtExceptions;

    void Start() override;

    void RemapRefs(const engine::RefRemap& map) override {
        map(imgExceptions);
        map(txtExceptions);
    }

private:
    engine::Routine Reveal();
};
