#pragma once
// Keeps the sources that are playing in step with the audio device: starts and stops reach
// it at once, setting changes (volume, mute, pitch, loop) once a frame at its end, and clips
// that ran out are released. Without a device the game is silent but every source still
// answers time() and isPlaying() as it would with one.
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/engine_system.h"
#include "platform/core/handle.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine) : EngineSystem(engine) {}

    // The app plugs its device in here; null makes the game silent. Sources already playing
    // move over to the new device where they are.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }
    // Tells the device that `clip` will be played soon (see AudioBackend::Prepare); without
    // a device, nothing.
    void Prepare(const std::shared_ptr<const AudioClip>& clip);

    void EndOfFrame() override;

private:
    friend class AudioSource;
    void Started(AudioSource& source);
    void Stopped(AudioSource& source);
    // Ends the sound of `source` without touching the list of playing sources.
    void Release(AudioSource& source);
    // False once the source no longer plays.
    bool Sync(AudioSource& source, double now);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> playing_;
};

}  // namespace engine
