/*
 * Tracks started sources in playing_ and passes their starts, stops and setting changes to the
 * device, if one is set. Started and Stopped act at once, while EndOfFrame runs Sync over the list
 * and drops sources that ended. Timing stays in each source's playback_, so swapping the device
 * does not disturb it.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace engine {

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    double now = engine().time().unscaledTime();
    for (auto& ref : playing_)
        if (AudioSource* s = ref.get(); s && backend_) backend_->Stop(*s);
    backend_ = std::move(backend);
    if (!backend_) return;
    for (auto& ref : playing_)
        if (AudioSource* s = ref.get(); s && s->playback_.Playing(now)) backend_->Start(*s, s->delayLeft());
}

void AudioSystem::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    if (backend_ && clip) backend_->Prepare(clip);
}

void AudioSystem::Started(AudioSource& source) {
    if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) playing_.emplace_back(&source);
    if (backend_) backend_->Start(source, source.delayLeft());
}

void AudioSystem::Stopped(AudioSource& source) {
    Release(source);
    std::erase(playing_, &source);
}

// Sync calls this from inside erase_if, so changing playing_ here would break that pass.
void AudioSystem::Release(AudioSource& source) {
    source.playback_.Stop();
    if (backend_) backend_->Stop(source);
    // Let go only after the device's Stop, which can still read playingClip().
    source.playingClip_.reset();
}

bool AudioSystem::Sync(AudioSource& source, double now) {
    // A source switched off is silent even when its disable hook could not run yet (it was
    // switched off while the scene was still being built).
    if (!source.isActiveAndEnabled() || !source.playback_.Playing(now)) {
        Release(source);
        return false;
    }
    AudioParams wanted = source.params();
    if (wanted == source.playback_.params()) return true;
    // Re-anchors at now, so 2 s played at pitch 1 stay 2 s when the pitch becomes 2.
    source.playback_.Apply(now, wanted);
    if (backend_) backend_->Update(source, wanted);
    return true;
}

void AudioSystem::EndOfFrame() {
    double now = engine().time().unscaledTime();
    std::erase_if(playing_, [&](const Ref<AudioSource>& ref) {
        AudioSource* s = ref.get();
        return !s || !Sync(*s, now);
    });
}

}  // namespace engine
