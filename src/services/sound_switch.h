#pragma once
// Music and sound effects switched together for the running game (the saved switches belong to
// the settings page), and the pair of sound buttons that shows which way they stand.
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace SoundSwitch {

// Off: music first, then sound effects; on: the other way round.
void SwitchAll(bool on);
// `soundOn` shows while sound effects play, `soundOff` while they are muted; either may be unset.
void ShowButtons(const engine::Ref<engine::SceneObject>& soundOn, const engine::Ref<engine::SceneObject>& soundOff);

}  // namespace SoundSwitch
