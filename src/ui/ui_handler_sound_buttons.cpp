/*
 * Switches all sound on or off, then refreshes the two buttons, in that order, through
 * SoundSwitch.
 */
#include "services/sound_switch.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {

void UIHandlerBase::CheckSoundBtn() { SoundSwitch::ShowButtons(sounOn, soundOff); }

void UIHandlerBase::SoundOn() {
    SoundSwitch::SwitchAll(true);
    CheckSoundBtn();
}

void UIHandlerBase::SoundOff() {
    SoundSwitch::SwitchAll(false);
    CheckSoundBtn();
}

}  // namespace BaseGame
