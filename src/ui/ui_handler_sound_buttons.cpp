#include "services/sound_manager.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {

void UIHandlerBase::CheckSoundBtn() {
    if (sounOn) sounOn->SetActive(!SoundManager::ismutesound);
    if (soundOff) soundOff->SetActive(SoundManager::ismutesound);
}

void UIHandlerBase::SoundOn() {
    if (SoundManager* sound = SoundManager::obj.get()) {
        sound->EnableSounds();
        sound->EnableMusic();
    }
    CheckSoundBtn();
}

void UIHandlerBase::SoundOff() {
    if (SoundManager* sound = SoundManager::obj.get()) {
        sound->DisableMusic();
        sound->DisableSounds();
    }
    CheckSoundBtn();
}

}  // namespace BaseGame
