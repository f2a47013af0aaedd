/*
 * Makes clicks play clip 0 of channel 3, so a click made while that channel still plays adds no
 * sound.
 */
#include "ui/button_sound.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "services/sound_manager.h"

void ButtonSound::Start() {
    if (!SoundManager::obj) return;
    auto* button = object().GetComponent<engine::Button>();
    if (!button) return;
    button->AddListener([] {
        if (auto* sound = SoundManager::obj.get()) sound->PlaySource3Clip(0, 0, "");
    });
}
