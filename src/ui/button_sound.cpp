/*
 * Hooks Click onto the button and plays the same clip in one of two ways: on the sound manager's
 * channel 3, or on a temporary object when a scene load is pending. The second way does not pass
 * through PlayEffect, so it checks the mute flag and the clip itself.
 */
#include "ui/button_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "services/sound_manager.h"

namespace {
constexpr int kClickClip = 0;
}  // namespace

void ButtonSound::Start() {
    if (!SoundManager::obj) return;
    auto* button = object().GetComponent<engine::Button>();
    if (!button) return;
    // Added after the button's own operation, so a scene load it asks for is already pending.
    button->AddListener([this] { Click(); });
}

void ButtonSound::Click() const {
    SoundManager* sound = SoundManager::obj.get();
    if (!sound) return;
    if (engine().scenes().loadPending())
        ClickOutlivingTheScene(*sound);
    else
        sound->PlaySource3Clip(kClickClip, 0, "");
}

void ButtonSound::ClickOutlivingTheScene(const SoundManager& sound) const {
    if (SoundManager::ismutesound || sound.source3clips.empty() || !sound.source3clips[kClickClip]) return;
    auto& click = engine().CreateObject("Click");
    click.MarkSurvivesSceneLoads();
    auto& source = click.AddComponent<engine::AudioSource>();
    source.clip = sound.source3clips[kClickClip];
    // Copies the channel's volume so both ways sound equally loud.
    if (const engine::AudioSource* channel = sound.SOURCE3.get()) source.volume = channel->volume;
    source.Play();
    // The object outlasts its clip by a small margin: a 0.3 second click is removed after 0.4
    // seconds.
    engine().Destroy(click, source.clip->length() + 0.1f);
}
