#pragma once
// A sound as a buffer of samples. Content makes clips in code and shares them between sources
// as std::shared_ptr<const AudioClip>. A long clip may be deferred: its length is known at
// once, and its samples are made the first time a device asks for them, so a game that is
// never heard (headless, or with no audio device) never makes them.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    // Interleaved when there is more than one channel. Empty in a deferred clip: read Samples().
    std::vector<float> samples;

    // A clip of `frames` frames whose samples `make` returns when first needed. `make` may
    // run on any thread, once.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int sampleRate, int channels, std::size_t frames,
                                               std::function<std::vector<float>()> make);
    // Like Deferred, made a slice at a time: each call of `slice` does a little of the work
    // and returns the samples once they are all made (nothing before), so that a thread that
    // has other things to do (a page's only one) can make a long clip between them.
    static std::shared_ptr<AudioClip> DeferredInSlices(std::string name, int sampleRate, int channels,
                                                       std::size_t frames,
                                                       std::function<std::optional<std::vector<float>>()> slice);

    // Seconds at normal pitch; 0 for a clip whose format makes no sense.
    float length() const;
    // The samples, made first when the clip is deferred and not made yet; safe from any
    // thread. Throws std::length_error when a deferred clip's maker returns another length
    // than it promised.
    const std::vector<float>& Samples() const;
    // False only for a deferred clip whose samples are not made yet.
    bool ready() const;
    // Makes one slice of a deferred clip's samples (all of them for one not made in slices);
    // true once they are made. Safe from any thread; throws as Samples() does.
    bool MakeSlice() const;

private:
    struct Maker {
        std::size_t frames = 0;
        std::function<std::optional<std::vector<float>>()> slice;
        std::mutex making;
        std::vector<float> made;
        std::atomic<bool> done{false};
    };
    std::shared_ptr<Maker> maker_;
};

}  // namespace engine
