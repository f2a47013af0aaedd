/*
 * Switches music and effects through the current scene's SoundManager and sets the button pair
 * from its flags.
 */
#include "services/sound_switch.h"

#include "services/sound_manager.h"

namespace SoundSwitch {

void SwitchAll(bool on) {
    SoundManager* sound = SoundManager::obj.get();
    // Without a manager even the static mute flags stay as they are.
    if (!sound) return;
    if (on) {
        sound->EnableSounds();
        sound->EnableMusic();
    } else {
        sound->DisableMusic();
        sound->DisableSounds();
    }
}

// Only the sound-effect flag decides; the music flag is not consulted.
void ShowButtons(const engine::Ref<engine::SceneObject>& soundOn, const engine::Ref<engine::SceneObject>& soundOff) {
    if (soundOn) soundOn->SetActive(!SoundManager::ismutesound);
    if (soundOff) soundOff->SetActive(SoundManager::ismutesound);
}

}  // namespace SoundSwitch
