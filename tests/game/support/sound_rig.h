#pragma once
// A sound manager for scenario tests: two music sources and the four effect channels on child
// objects, with short silent clips whose names say where they belong ("music 1", "fx2 0").
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "services/sound_manager.h"

namespace testing_support {

struct SoundRigSpec {
    int musicClips = 3;
    // Clips per effect channel, channel 1 first.
    int effectClips[4] = {1, 3, 1, 4};
    float clipSeconds = 0.5f;
    bool playMusicDefault = true;
};

std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, float seconds);

// Builds the sound manager; it wakes when the current lifecycle batch closes (at once outside one).
SoundManager& BuildSoundRig(engine::Engine& engine, const SoundRigSpec& rig = {});

// The clip playing on `source`, by name; empty when it is silent.
std::string Playing(const engine::AudioSource* source);

}  // namespace testing_support
