#pragma once
// A back button that stops taking clicks after its first one, so one showing of its page can
// change the page only once.
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/button.h"

class PageBackButton final : public engine::CopyableBehaviour<PageBackButton> {
public:
    engine::Ref<engine::Button> btn;
    // Make the button clickable again whenever the object is enabled.
    bool ActiveOnEnable = false;

    void Start() override;
    void OnEnable() override;

    void RemapRefs(const engine::RefRemap& map) override { map(btn); }

private:
    // The button on its own object, fetched when first needed: the enable step may come
    // before the start step.
    engine::Button* Btn();
};
