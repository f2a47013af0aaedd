#pragma once
// Sounds the engine's audio sources through OpenAL. Each clip becomes one buffer, shared by
// every source that plays it; each sounding source holds an OpenAL source while it plays.
// A machine without an audio device gets one log line and silence: every call still works.
//
// OpenAL cannot start a sound later by itself, so delayed starts wait here until Pump() (once
// a frame) finds their delay over. A deferred clip (the music) is made on a worker thread the
// first time it is played; its sources wait likewise and join in where the engine says they
// are once it is made, so the frame that asked for it is not held up. In a page, which has no
// threads, clips are made in Pump() instead, a slice a frame (AudioClip::MakeSlice) and none
// before the first frame has been shown, the clips sources wait for before those only
// prepared.
//
// Prepared clips (Prepare()) are made ahead, one begun a frame from the second frame on.
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/handle.h"
#include "platform/log/log.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class OpenAlAudio final : public AudioBackend {
public:
    // `deviceName` empty opens the default device.
    static std::unique_ptr<OpenAlAudio> Open(Log& log, const std::string& deviceName = "");
    ~OpenAlAudio() override;

    bool hasDevice() const { return device_ != nullptr; }
    // Starts the sources whose delay is over, and lets go of any that were destroyed while
    // sounding.
    void Pump();
    // Holds every sounding source where it is, and lets them go on from there.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    void Start(const AudioSource& source, float delay) override;
    void Stop(const AudioSource& source) override;
    void Update(const AudioSource& source, const AudioParams& params) override;
    void Prepare(const std::shared_ptr<const AudioClip>& clip) override;

    // What is held, for tests and leak checks.
    std::size_t soundingCount() const { return voices_.size(); }
    std::size_t waitingCount() const { return waiting_.size(); }
    std::size_t bufferCount() const { return buffers_.size(); }
    // Deferred clips being made on a worker.
    std::size_t makingCount() const { return making_.size(); }
    // Deferred clips waiting to be made.
    std::size_t toMakeCount() const { return toMake_.size(); }

private:
    explicit OpenAlAudio(Log& log) : log_(log) {}
    struct Buffer {
        unsigned id = 0;
        std::weak_ptr<const AudioClip> clip;
    };
    struct Voice {
        unsigned id = 0;
        Ref<const AudioSource> source;
    };
    struct Making {
        std::shared_ptr<const AudioClip> clip;
        std::future<std::vector<std::int16_t>> pcm;
    };
    // True when `clip` can be buffered now; otherwise it is being made aside or waits to be.
    bool Prepared(const std::shared_ptr<const AudioClip>& clip);
    // Begins making one clip still to be made (in a page: makes a slice of it).
    void MakeNext();
    void BeginMaking(const std::shared_ptr<const AudioClip>& clip);
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void Sound(const AudioSource& source);
    void Release(const AudioSource* source);
    void Silence(unsigned voice);
    void ReleaseUnusedBuffers();

    Log& log_;
    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    // By the source's address; the Ref tells whether the source still exists.
    std::unordered_map<const AudioSource*, Voice> voices_;
    std::vector<Ref<const AudioSource>> waiting_;
    std::vector<unsigned> spareVoices_;
    std::unordered_map<const AudioClip*, Making> making_;
    std::deque<std::shared_ptr<const AudioClip>> toMake_;
    bool pumped_ = false;
    bool paused_ = false;
};

}  // namespace engine
