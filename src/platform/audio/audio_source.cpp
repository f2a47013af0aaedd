/*
 * Turns play and stop requests into playback timing and hands the source to AudioSystem, which
 * drives the device. Position, delay and playing state are computed from the engine's unscaled
 * clock on each query, so nothing here advances per frame.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Copyable<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      mute(other.mute),
      volume(other.volume),
      pitch(other.pitch),
      playOnAwake(other.playOnAwake) {}

double AudioSource::Now() const { return engine().time().unscaledTime(); }

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled()) return;
    if (!clip) {
        Stop();
        return;
    }
    // Clip and timing must be set before Started(), because the device is given this source to
    // read them from.
    playingClip_ = clip;
    playback_.Start(Now(), seconds, clip->length(), params());
    engine().System<AudioSystem>().Started(*this);
}

void AudioSource::Stop() {
    // Stopped() ends the playback, so a repeated Stop() reaches neither system nor device.
    if (playback_.started()) engine().System<AudioSystem>().Stopped(*this);
}

bool AudioSource::isPlaying() const { return isActiveAndEnabled() && playback_.started() && playback_.Playing(Now()); }

float AudioSource::time() const { return playback_.started() ? static_cast<float>(playback_.Position(Now())) : 0; }

float AudioSource::delayLeft() const {
    return playback_.started() ? static_cast<float>(playback_.DelayLeft(Now())) : 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
