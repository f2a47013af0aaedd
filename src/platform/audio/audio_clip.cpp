/*
 * Builds sound clips whose samples are either stored directly or produced on demand through a
 * shared Maker. Deferred wraps its function as a slice that finishes in one call, so both deferred
 * kinds go through MakeSlice. Samples repeats that step until the data exists, while length uses
 * the promised frame count and makes nothing.
 */
#include "platform/audio/audio_clip.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int sampleRate, int channels, std::size_t frames,
                                               std::function<std::vector<float>()> make) {
    return DeferredInSlices(std::move(name), sampleRate, channels, frames,
                            [make = std::move(make)]() -> std::optional<std::vector<float>> { return make(); });
}

std::shared_ptr<AudioClip> AudioClip::DeferredInSlices(std::string name, int sampleRate, int channels,
                                                       std::size_t frames,
                                                       std::function<std::optional<std::vector<float>>()> slice) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    clip->maker_ = std::make_shared<Maker>();
    clip->maker_->frames = frames;
    clip->maker_->slice = std::move(slice);
    return clip;
}

float AudioClip::length() const {
    if (sampleRate <= 0 || channels <= 0) return 0;
    // Integer division drops an incomplete last frame: 88201 stereo samples count as 44100 frames,
    // one second at 44100 Hz.
    double frames = maker_ ? static_cast<double>(maker_->frames)
                           : static_cast<double>(samples.size() / static_cast<std::size_t>(channels));
    return static_cast<float>(frames / sampleRate);
}

const std::vector<float>& AudioClip::Samples() const {
    if (!maker_) return samples;
    while (!MakeSlice()) {
    }
    return maker_->made;
}

bool AudioClip::MakeSlice() const {
    if (!maker_ || maker_->done.load(std::memory_order_acquire)) return true;
    Maker& m = *maker_;
    std::lock_guard<std::mutex> lock(m.making);
    // Another thread may have finished while this one waited for the lock; slice is null by then
    // and must not be called.
    if (m.done.load(std::memory_order_relaxed)) return true;
    std::optional<std::vector<float>> made = m.slice();
    if (!made) return false;
    if (channels > 0 && made->size() != m.frames * static_cast<std::size_t>(channels))
        throw std::length_error("clip '" + name + "' promised " + std::to_string(m.frames) + " frames, made " +
                                std::to_string(made->size()) + " samples");
    m.made = std::move(*made);
    m.slice = nullptr;
    // Set only after made is in place: a thread that sees done reads made without the lock, and
    // nothing writes it again.
    m.done.store(true, std::memory_order_release);
    return true;
}

bool AudioClip::ready() const { return !maker_ || maker_->done.load(std::memory_order_acquire); }

}  // namespace engine
