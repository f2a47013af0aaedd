#pragma once
// The device that makes sources audible. The engine keeps the timing itself (a source's
// time() and isPlaying() are the same with or without a device); a device only has to sound
// what it is told. Calls come on the main thread.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_params.h"

namespace engine {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Sound `source.playingClip()` from `source.time()` after `delay` seconds, with
    // `source.params()`. A source that is already sounding starts again.
    virtual void Start(const AudioSource& source, float delay) = 0;
    // The source no longer sounds: stopped, disabled, destroyed or its clip ran out. What the
    // device holds for it may be released.
    virtual void Stop(const AudioSource& source) = 0;
    // Settings of a sounding source changed.
    virtual void Update(const AudioSource& source, const AudioParams& params) = 0;
    // `clip` is likely to be played soon: a device may make its samples ahead, a little at a
    // time, so that its first play does not wait for them. Nothing by default.
    virtual void Prepare(const std::shared_ptr<const AudioClip>&) {}
};

}  // namespace engine
