#pragma once
// The scene's audio: one music channel and four sound-effect channels, each with its clips, and
// the game-wide music and sound-effect mute switches restored from saved state in every scene.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

class SoundManager final : public engine::CopyableBehaviour<SoundManager> {
public:
    using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

    // Only entry 0 plays; switching music on and off acts on all of them.
    std::vector<engine::Ref<engine::AudioSource>> MUSICSOURCE;
    engine::Ref<engine::AudioSource> SORUCE1;
    engine::Ref<engine::AudioSource> SOURCE2;
    engine::Ref<engine::AudioSource> SOURCE3;
    engine::Ref<engine::AudioSource> SOURCE4;
    Clips bg_music_clip;
    Clips source1clips;
    Clips source2clips;
    Clips source3clips;
    Clips source4clips;
    // Game-wide, kept across scene loads.
    // The saved switches: 1 on, 0 off.
    static constexpr const char* kMusicKey = "musicIsOn";
    static constexpr const char* kSoundsKey = "soundsIsOn";

    static inline bool ismutemusic = false;
    static inline bool ismutesound = false;
    // The sound manager of the current scene.
    static inline engine::Ref<SoundManager> obj;
    bool PlayMusicDefault = true;
    bool PlayMusicLoop = true;
    float bgMusicDelay = 0;

    void Awake() override;

    // For the running game only; the saved switches belong to the settings page.
    void EnableMusic();
    void DisableMusic();
    void EnableSounds();
    void DisableSounds();

    void PlayBgM(bool sloop, float _delay);
    void PlayBgOf(int clipIndex, bool needLoop, float _delay);
    void StopBgM();

    // A playing clip is replaced.
    void PlaySource1Clip(int clipindex, float delayy);
    // Channels 2 to 4 drop a clip while they are still playing.
    void PlaySource2Clip(int clipindex, float delayy);
    void PlaySource3Clip(int clipindex, float delayy, const std::string& Empty);
    void PlaySource4Clip(int clipindex, float delayy);
    void playButtonSound(int clipindex);

    void setPitch(float _pitch);
    void stopBikeSound();
    void StopSource2();
    bool IsSource2Playing() const;

    void RemapRefs(const engine::RefRemap& map) override;

private:
    std::vector<engine::AudioSource*> EffectChannels() const;
    // Starts `clips[clipindex]` on `source` unless sound is muted, the index is outside the
    // list, or the channel must be free and is not.
    void PlayEffect(engine::AudioSource* source, const Clips& clips, int clipindex, float delayy, bool onlyWhenFree);
    // Music clip `clipIndex` on music source 0, unless music is muted or either is missing.
    void PlayMusicClip(int clipIndex, bool loop, float delay);
};
