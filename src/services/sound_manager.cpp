/*
 * Starts clips on the scene's audio sources, with the static mute flags as gate. Music requests
 * meet in PlayMusicClip and effect requests in PlayEffect; both drop a request silently when
 * muted, when the source is unset or when the index is out of range. The flags outlive a scene but
 * the sources do not, so Awake applies the saved switches to each new set of sources. The Enable
 * and Disable methods change flags and sources only, and leave saving to their callers.
 */
#include "services/sound_manager.h"

#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"

namespace {
// An empty list has no valid index, and with three clips only 0 to 2 pass, so callers can index
// directly afterwards.
bool ValidIndex(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }
}  // namespace

void SoundManager::Awake() {
    obj = engine::Ref<SoundManager>(this);
    auto& log = engine().log();
    log.Info(" ismutemusic", ismutemusic);
    // The music starts before the saved switches apply, so a saved 0 may stop it again at once.
    if (PlayMusicDefault) PlayBgM(PlayMusicLoop, bgMusicDelay);
    // Both switches default to 1, so a first run ends with both stored as on; any saved value
    // other than 1 counts as off.
    auto& prefs = engine::CurrentPrefs();
    // A saved 1 never switches a muted game back on.
    if (prefs.GetInt(kMusicKey, 1) == 1)
        prefs.SetInt(kMusicKey, 1);
    else
        DisableMusic();
    if (prefs.GetInt(kSoundsKey, 1) == 1)
        prefs.SetInt(kSoundsKey, 1);
    else
        DisableSounds();
    log.Info("musicIsOn ", prefs.GetInt(kMusicKey));
    log.Info("soundsIsOn ", prefs.GetInt(kSoundsKey));
}

void SoundManager::EnableMusic() {
    for (auto& source : MUSICSOURCE) {
        if (!source) continue;
        source->SetEnabled(true);
        source->mute = false;
    }
    // Must be cleared before PlayBgM, which does nothing while it is set. The music restarts with
    // clip 0, looped, whichever clip PlayBgOf had chosen before.
    ismutemusic = false;
    PlayBgM(true, 0);
    engine().log().Info("EnableMusic");
}

void SoundManager::DisableMusic() {
    engine().log().Info("DisableMusic");
    ismutemusic = true;
    for (auto& source : MUSICSOURCE) {
        if (!source) continue;
        source->SetEnabled(false);
        source->mute = true;
    }
}

// Leaves out unassigned channels so the callers need no null checks. The raw pointers are gathered
// afresh for each switch and not kept.
std::vector<engine::AudioSource*> SoundManager::EffectChannels() const {
    std::vector<engine::AudioSource*> out;
    for (const auto* source : {&SORUCE1, &SOURCE2, &SOURCE3, &SOURCE4})
        if (*source) out.push_back(source->get());
    return out;
}

void SoundManager::EnableSounds() {
    ismutesound = false;
    auto channels = EffectChannels();
    // Unlike EnableMusic, nothing is started here; the channels stay quiet until the next effect
    // is requested.
    for (auto* source : channels) source->SetEnabled(true);
    for (auto* source : channels) source->mute = false;
}

void SoundManager::DisableSounds() {
    ismutesound = true;
    auto channels = EffectChannels();
    for (auto* source : channels) source->SetEnabled(false);
    for (auto* source : channels) source->mute = true;
}

void SoundManager::PlayMusicClip(int clipIndex, bool loop, float delay) {
    if (ismutemusic || MUSICSOURCE.empty() || !MUSICSOURCE[0]) return;
    if (!ValidIndex(clipIndex, bg_music_clip.size())) return;
    engine::AudioSource& source = *MUSICSOURCE[0];
    source.clip = bg_music_clip[static_cast<std::size_t>(clipIndex)];
    source.loop = loop;
    source.PlayDelayed(delay);
}

void SoundManager::PlayBgM(bool sloop, float _delay) { PlayMusicClip(0, sloop, _delay); }

void SoundManager::PlayBgOf(int clipIndex, bool needLoop, float _delay) { PlayMusicClip(clipIndex, needLoop, _delay); }

void SoundManager::StopBgM() {
    if (ismutemusic || MUSICSOURCE.empty() || !MUSICSOURCE[0]) return;
    MUSICSOURCE[0]->Stop();
}

void SoundManager::PlayEffect(engine::AudioSource* source, const Clips& clips, int clipindex, float delayy,
                              bool onlyWhenFree) {
    if (ismutesound || !source || !ValidIndex(clipindex, clips.size())) return;
    // A request for a busy channel is lost, not queued.
    if (onlyWhenFree && source->isPlaying()) return;
    source->clip = clips[static_cast<std::size_t>(clipindex)];
    source->PlayDelayed(delayy);
}

void SoundManager::PlaySource1Clip(int clipindex, float delayy) {
    PlayEffect(SORUCE1.get(), source1clips, clipindex, delayy, false);
}

void SoundManager::PlaySource2Clip(int clipindex, float delayy) {
    PlayEffect(SOURCE2.get(), source2clips, clipindex, delayy, true);
}

// The string argument has no effect on what is played.
void SoundManager::PlaySource3Clip(int clipindex, float delayy, const std::string&) {
    PlayEffect(SOURCE3.get(), source3clips, clipindex, delayy, true);
}

void SoundManager::PlaySource4Clip(int clipindex, float delayy) {
    PlayEffect(SOURCE4.get(), source4clips, clipindex, delayy, true);
}

// Shares channel 1 with PlaySource1Clip, so a button sound and a clip started there replace each
// other.
void SoundManager::playButtonSound(int clipindex) { PlayEffect(SORUCE1.get(), source1clips, clipindex, 0, false); }

void SoundManager::setPitch(float _pitch) {
    // The pitch is set on the source, not on a clip, so it also applies to clips started later on
    // channel 4.
    if (SOURCE4) SOURCE4->pitch = _pitch;
}

void SoundManager::stopBikeSound() {
    if (!ismutesound && SOURCE4) SOURCE4->Stop();
}

void SoundManager::StopSource2() {
    if (!ismutesound && SOURCE2) SOURCE2->Stop();
}

// An unassigned channel counts as not playing.
bool SoundManager::IsSource2Playing() const { return SOURCE2 && SOURCE2->isPlaying(); }

void SoundManager::RemapRefs(const engine::RefRemap& map) {
    map(MUSICSOURCE);
    map(SORUCE1);
    map(SOURCE2);
    map(SOURCE3);
    map(SOURCE4);
}
