/*
 * Disables the button on click and, if asked, enables it again with the object; both paths get the
 * button through Btn, which keeps the reference.
 */
#include "ui/page_back_button.h"

#include "platform/core/scene_object.h"
#include "services/sound_manager.h"

engine::Button* PageBackButton::Btn() {
    if (!btn) btn = engine::Ref<engine::Button>(object().GetComponent<engine::Button>());
    return btn.get();
}

void PageBackButton::Start() {
    engine::Button* button = Btn();
    if (!button || !SoundManager::obj) return;
    button->AddListener([this] {
        if (auto* b = btn.get()) b->interactable = false;
    });
}

void PageBackButton::OnEnable() {
    // With the flag off, a used button stays disabled.
    if (!ActiveOnEnable) return;
    if (engine::Button* button = Btn()) button->interactable = true;
}
