#pragma once
// A paused-or-running engine stepped in frames of 1/64 s (exact in binary, so the clock lands
// on the times the tests name), and clips of a chosen length.
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"

namespace engine::testing_audio {

inline std::shared_ptr<const AudioClip> ClipOfSeconds(float seconds, std::string name = "clip") {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = 1000;
    clip->samples.assign(static_cast<std::size_t>(seconds * 1000), 0.25f);
    return clip;
}

class AudioFixture {
protected:
    AudioSource& MakeSource(float clipSeconds, bool active = true) {
        auto& o = engine.CreateObject("speaker", nullptr, active);
        auto& s = o.AddComponent<AudioSource>();
        s.clip = ClipOfSeconds(clipSeconds);
        return s;
    }
    void Advance(float seconds) { device.RunSeconds(seconds); }
    double Now() const { return engine.time().unscaledTime(); }

    Engine engine;
    HeadlessDevice device{engine, 1.0f / 64};
};

}  // namespace engine::testing_audio
