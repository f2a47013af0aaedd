/*
 * Builds the object that carries the scene's SoundManager, gives it an audio source for music and
 * four numbered effect sources, and fills the clip list that belongs to each source. It then
 * passes the clips to the audio system in a set order, and returns the manager that lives on the
 * new root object.
 */
#include "content/ui/game_sound.h"

#include "content/sound/clips.h"
#include "platform/audio/audio_system.h"

namespace content {
namespace {
// Each source gets a child object of its own under the parent, so no two channels share a
// component.
engine::Ref<engine::AudioSource> Source(engine::Engine& engine, engine::SceneObject& parent, const char* name) {
    return engine::Ref<engine::AudioSource>(&engine.CreateObject(name, &parent).AddComponent<engine::AudioSource>());
}
}  // namespace

SoundManager& BuildSoundManager(engine::Engine& engine) {
    auto& root = engine.CreateObject("SoundManager");
    auto& manager = root.AddComponent<SoundManager>();
    manager.MUSICSOURCE = {Source(engine, root, "Music")};
    manager.SORUCE1 = Source(engine, root, "Drive");
    manager.SOURCE2 = Source(engine, root, "Slides");
    manager.SOURCE3 = Source(engine, root, "Clicks");
    manager.SOURCE4 = Source(engine, root, "Pickups");
    // Pushed in index order, so a position in the list equals the index MusicClip takes, the
    // numbering kCompleteMusic and kFailMusic use below.
    for (int i = 0; i < sound::kMusicClipCount; ++i) manager.bg_music_clip.push_back(sound::MusicClip(i));
    manager.source1clips = {sound::DriveClip()};
    for (int i = 0; i < sound::kSlideClipCount; ++i) manager.source2clips.push_back(sound::SlideClip(i));
    manager.source3clips = {sound::ClickClip()};
    // Keys and stars ask for clip 3.
    manager.source4clips = {sound::CoinClip(), sound::ClickClip(), sound::CoinClip(), sound::ChimeClip()};
    // A device that sounds makes what a level plays ahead, while the menu shows, in the order
    // a first level asks for them.
    auto& audio = engine.System<engine::AudioSystem>();
    for (const auto& clip : {sound::ClickClip(), sound::SlideClip(0), sound::SlideClip(1), sound::SlideClip(2),
                             sound::DriveClip(), sound::ChimeClip(), sound::CoinClip(),
                             sound::MusicClip(sound::kCompleteMusic), sound::MusicClip(sound::kFailMusic)})
        audio.Prepare(clip);
    return manager;
}

}  // namespace content
