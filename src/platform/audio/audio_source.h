#pragma once
// A sound emitter on a scene object. Timing runs on unscaled time, so a paused game (time
// scale 0) still hears its clips end; a muted source keeps playing, silently.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_params.h"
#include "platform/audio/playback.h"
#include "platform/core/component.h"

namespace engine {

class AudioSource final : public Copyable<AudioSource> {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    // Plays whenever the source becomes enabled and active.
    bool playOnAwake = false;

    AudioSource() = default;
    // A copy takes the settings, not the sound: it is silent until played.
    AudioSource(const AudioSource& other);

    // From the start of `clip`. Does nothing on a disabled source or an inactive object; with
    // no clip it only stops.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    // True from Play until the clip has run out (never while looping), including the wait of
    // a delayed start.
    bool isPlaying() const;
    // Seconds into the clip being played.
    float time() const;
    // Seconds left before a delayed start begins to sound.
    float delayLeft() const;

    // What a device needs to sound it.
    const std::shared_ptr<const AudioClip>& playingClip() const { return playingClip_; }
    AudioParams params() const { return {volume, mute, pitch, loop}; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    double Now() const;

    Playback playback_;
    // Kept apart from `clip` so a clip swapped during play does not change the sound playing.
    std::shared_ptr<const AudioClip> playingClip_;
};

}  // namespace engine
