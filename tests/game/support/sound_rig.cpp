/*
 * Builds a playable sound manager out of generated silent clips and reports what a source plays as
 * a plain string. BuildSoundRig wires the sources and clip lists inside one lifecycle batch, so
 * the manager wakes with all its fields set. Playing then reads back the names that MakeClips gave
 * the clips, which lets a test compare text instead of clip pointers.
 */
#include "support/sound_rig.h"

namespace testing_support {
namespace {
// A low rate keeps the buffers tiny: a clip of 0.5 s holds 0.5 * 200 = 100 samples.
constexpr int kSampleRate = 200;

engine::Ref<engine::AudioSource> AddSource(engine::Engine& e, engine::SceneObject& parent, const std::string& name) {
    return engine::Ref<engine::AudioSource>(&e.CreateObject(name, &parent).AddComponent<engine::AudioSource>());
}

SoundManager::Clips MakeClips(const std::string& prefix, int count, float seconds) {
    SoundManager::Clips clips;
    for (int i = 0; i < count; ++i) clips.push_back(MakeClip(prefix + " " + std::to_string(i), seconds));
    return clips;
}
}  // namespace

std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    // The cast drops a fractional sample, so a length under 1/200 s gives an empty clip.
    clip->samples.assign(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
    return clip;
}

SoundManager& BuildSoundRig(engine::Engine& e, const SoundRigSpec& rig) {
    // Must open before the first object is created; otherwise the manager would wake before its
    // sources and clips are assigned.
    engine::Lifecycle::Batch batch(e.lifecycle());
    auto& root = e.CreateObject("SoundManager");
    auto& sound = root.AddComponent<SoundManager>();
    sound.PlayMusicDefault = rig.playMusicDefault;
    sound.MUSICSOURCE = {AddSource(e, root, "Music"), AddSource(e, root, "Music 2")};
    sound.SORUCE1 = AddSource(e, root, "Fx1");
    sound.SOURCE2 = AddSource(e, root, "Fx2");
    sound.SOURCE3 = AddSource(e, root, "Fx3");
    sound.SOURCE4 = AddSource(e, root, "Fx4");
    sound.bg_music_clip = MakeClips("music", rig.musicClips, rig.clipSeconds);
    SoundManager::Clips* lists[4] = {&sound.source1clips, &sound.source2clips, &sound.source3clips, &sound.source4clips};
    // Array index 0 is channel 1, so the default count of 3 at index 1 yields "fx2 0" to "fx2 2".
    for (int c = 0; c < 4; ++c) *lists[c] = MakeClips("fx" + std::to_string(c + 1), rig.effectClips[c], rig.clipSeconds);
    return sound;
}

std::string Playing(const engine::AudioSource* source) {
    if (!source || !source->isPlaying() || !source->playingClip()) return "";
    return source->playingClip()->name;
}

}  // namespace testing_support
