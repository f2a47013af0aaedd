/*
 * Applies one choice to both mute switches and stores it, and derives the speaker buttons from the
 * mute flags. SwitchAll needs the scene's sound manager, while AnyOn reads only static flags and
 * works without one.
 */
#include "services/sound_switch.h"

#include "platform/store/prefs_service.h"
#include "services/sound_manager.h"

namespace SoundSwitch {

void SwitchAll(bool on) {
    SoundManager* sound = SoundManager::obj.get();
    // Nothing is saved in this case either, so the stored switches do not drift from the running
    // flags.
    if (!sound) return;
    if (on) {
        sound->EnableSounds();
        sound->EnableMusic();
    } else {
        sound->DisableMusic();
        sound->DisableSounds();
    }
    auto& prefs = engine::CurrentPrefs();
    prefs.SetInt(SoundManager::kMusicKey, on ? 1 : 0);
    prefs.SetInt(SoundManager::kSoundsKey, on ? 1 : 0);
}

bool AnyOn() { return !SoundManager::ismutemusic || !SoundManager::ismutesound; }

void ShowButtons(const engine::Ref<engine::SceneObject>& soundOn, const engine::Ref<engine::SceneObject>& soundOff) {
    if (soundOn) soundOn->SetActive(AnyOn());
    if (soundOff) soundOff->SetActive(!AnyOn());
}

}  // namespace SoundSwitch
