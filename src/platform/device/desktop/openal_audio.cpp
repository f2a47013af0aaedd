/*
 * Plays the engine's audio sources through OpenAL voices. Start either sounds a source at once or
 * puts it in waiting_, when it is delayed or its clip is not made yet; Pump, called regularly,
 * makes clips, sounds what has become due and frees what is no longer owned. Samples pass from a
 * clip through making_ into a buffer shared by the voices that play it, and finished voices are
 * kept in spareVoices_ for reuse. Without a device the object still exists and its playback calls
 * do nothing.
 */
#include "platform/device/desktop/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/audio/playback.h"

namespace engine {

namespace {

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

// OpenAL refuses a negative gain and a pitch that is not positive, so both are held to a lower
// limit.
void Apply(ALuint voice, const AudioParams& p) {
    alSourcef(voice, AL_GAIN, p.mute ? 0.0f : std::max(p.volume, 0.0f));
    alSourcef(voice, AL_PITCH, std::max(p.pitch, Playback::kMinPitch));
    alSourcei(voice, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::Open(Log& log, const std::string& deviceName) {
    std::unique_ptr<OpenAlAudio> audio(new OpenAlAudio(log));
    audio->device_ = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (audio->device_) {
        audio->context_ = alcCreateContext(audio->device_, nullptr);
        // A device without a working context is of no use, so both are undone. A null device_ is
        // the mark of silent play that the other methods test.
        if (!audio->context_ || !alcMakeContextCurrent(audio->context_)) {
            if (audio->context_) alcDestroyContext(audio->context_);
            alcCloseDevice(audio->device_);
            audio->context_ = nullptr;
            audio->device_ = nullptr;
        }
    }
    if (!audio->device_) log.Problem("no audio device: the game plays silently");
    return audio;
}

// Voices go before buffers because OpenAL will not delete a buffer still attached to a source, and
// the context is let go before it is destroyed.
OpenAlAudio::~OpenAlAudio() {
    if (!device_) return;
    for (auto& [source, voice] : voices_) {
        alSourceStop(voice.id);
        alDeleteSources(1, &voice.id);
    }
    for (ALuint voice : spareVoices_) alDeleteSources(1, &voice);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Tells whether the clip can sound without holding up the frame, and starts making it if not. A
// null clip counts as prepared, so a waiting source without one leaves the queue and Sound ignores
// it.
bool OpenAlAudio::Prepared(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || clip->ready()) return true;
#ifdef __EMSCRIPTEN__
    // Made by Pump(), this one before those only prepared.
    std::erase(toMake_, clip);
    toMake_.push_front(clip);
    return false;
#else
    auto it = making_.find(clip.get());
    if (it == making_.end() || it->second.clip != clip) {
        BeginMaking(clip);
        it = making_.find(clip.get());
    }
    // A wait of zero seconds just asks whether the worker has finished.
    return it->second.pcm.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
#endif
}

void OpenAlAudio::BeginMaking(const std::shared_ptr<const AudioClip>& clip) {
    Making& making = making_[clip.get()];
    making.clip = clip;
    // The lambda holds its own share of the clip, which keeps it alive while the worker reads it.
    making.pcm = std::async(std::launch::async, [clip] { return ToPcm16(clip->Samples()); });
}

void OpenAlAudio::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    if (!device_ || !clip || clip->ready() || std::find(toMake_.begin(), toMake_.end(), clip) != toMake_.end()) return;
    toMake_.push_back(clip);
}

void OpenAlAudio::MakeNext() {
    // The first frame is shown before any clip is made.
    if (!std::exchange(pumped_, true)) return;
    while (!toMake_.empty()) {
        // A copy rather than a reference, because pop_front would destroy the entry while the clip
        // is still needed.
        std::shared_ptr<const AudioClip> clip = toMake_.front();
        auto making = making_.find(clip.get());
        // Clips already ready or being made are passed over, so they do not use up this call's one
        // turn at making.
        if (clip->ready() || (making != making_.end() && making->second.clip == clip)) {
            toMake_.pop_front();
            continue;
        }
#ifdef __EMSCRIPTEN__
        // A slice a frame, between frames; the clip stays first until it is made.
        if (clip->MakeSlice()) toMake_.pop_front();
#else
        toMake_.pop_front();
        BeginMaking(clip);
#endif
        return;
    }
}

// Gives the clip's buffer, making it on first use, or 0 if the clip cannot be played.
unsigned OpenAlAudio::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    // Buffers are keyed by address, and a new clip may get the address of a freed one. The weak
    // reference tells them apart, and a stale buffer is deleted below.
    if (it != buffers_.end() && it->second.clip.lock() == clip) return it->second.id;
    if (it != buffers_.end()) {
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    if (clip->channels != 1 && clip->channels != 2) return 0;
    std::vector<std::int16_t> pcm;
    if (auto made = making_.find(clip.get()); made != making_.end() && made->second.clip == clip) {
        try {
            // Waits if the worker is still busy and rethrows what it threw. After a failure pcm
            // stays empty, so the result is 0.
            pcm = made->second.pcm.get();
        } catch (const std::exception& e) {
            log_.Problem("a sound could not be made: ", e.what());
        }
        making_.erase(made);
    } else {
        pcm = ToPcm16(clip->Samples());
    }
    if (clip->sampleRate <= 0 || pcm.empty()) return 0;
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->sampleRate);
    // OpenAL has copied the samples by now, so pcm may go out of scope.
    buffers_[clip.get()] = {id, clip};
    return id;
}

void OpenAlAudio::Start(const AudioSource& source, float delay) {
    // Ends any earlier voice or wait of this source, so a restart never sounds twice.
    Release(&source);
    if (!device_) return;
    if (delay > 0)
        waiting_.emplace_back(&source);
    else
        Sound(source);
}

void OpenAlAudio::Sound(const AudioSource& source) {
    const auto& clip = source.playingClip();
    if (!clip) return;
    if (!Prepared(clip)) {
        waiting_.emplace_back(&source);
        return;
    }
    ALuint buffer = BufferFor(clip);
    if (!buffer) return;
    ALuint voice = 0;
    // Spare voices are used first, as a device offers a limited number; if no new one can be had,
    // the sound is skipped.
    if (!spareVoices_.empty()) {
        voice = spareVoices_.back();
        spareVoices_.pop_back();
    } else {
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) return;
    }
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(voice, source.params());
    // Pick up where the engine says the sound is, so a late start stays in step.
    float length = clip->length();
    // At 2.5 seconds into a 2-second clip the voice starts at 0.5.
    float at = length > 0 ? std::fmod(source.time(), length) : 0;
    alSourcef(voice, AL_SEC_OFFSET, at);
    alSourcePlay(voice);
    // Played and then paused, since SetPaused resumes just the voices in the paused state.
    if (paused_) alSourcePause(voice);
    voices_[&source] = {voice, Ref<const AudioSource>(&source)};
}

void OpenAlAudio::Silence(ALuint voice) {
    alSourceStop(voice);
    // Detaching the buffer lets it be deleted while the voice waits for reuse.
    alSourcei(voice, AL_BUFFER, 0);
    spareVoices_.push_back(voice);
}

void OpenAlAudio::Release(const AudioSource* source) {
    std::erase_if(waiting_, [source](const Ref<const AudioSource>& w) { return w.identity() == source; });
    auto it = voices_.find(source);
    if (it == voices_.end()) return;
    Silence(it->second.id);
    voices_.erase(it);
}

void OpenAlAudio::Stop(const AudioSource& source) {
    Release(&source);
}

// A source without a voice needs nothing here, as Sound reads its parameters when it starts.
void OpenAlAudio::Update(const AudioSource& source, const AudioParams& params) {
    auto it = voices_.find(&source);
    if (it != voices_.end()) Apply(it->second.id, params);
}

void OpenAlAudio::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!device_) return;
    for (auto& [source, voice] : voices_) {
        ALint state = AL_STOPPED;
        // The state is checked so that a sound that has already ended is not started again on
        // resume.
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(voice.id);
        if (!paused && state == AL_PAUSED) alSourcePlay(voice.id);
    }
}

void OpenAlAudio::Pump() {
    if (!device_) return;
    MakeNext();
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.source) {
            ++it;
            continue;
        }
        // The source object is gone, so nobody could stop this voice any more; a looping one would
        // play on.
        Silence(it->second.id);
        it = voices_.erase(it);
    }
    // Collected first and sounded afterwards, because Sound may add to waiting_, which must not
    // change while it is being walked.
    std::vector<const AudioSource*> due;
    // Dead references go first, as the loop below reads through each one.
    std::erase_if(waiting_, [](const Ref<const AudioSource>& w) { return !w; });
    for (const Ref<const AudioSource>& w : waiting_)
        if (w->delayLeft() <= 0 && Prepared(w->playingClip())) due.push_back(w.get());
    for (const AudioSource* s : due) {
        std::erase_if(waiting_, [s](const Ref<const AudioSource>& w) { return w.get() == s; });
        Sound(*s);
    }
    ReleaseUnusedBuffers();
}

void OpenAlAudio::ReleaseUnusedBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        // Once a clip's last owner is gone its buffer cannot be asked for again, so it is deleted.
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
