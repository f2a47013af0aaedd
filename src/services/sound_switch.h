#pragma once
// Music and sound effects switched together (the speaker buttons of the game scene and the
// garage), saved as the settings page's two switches are, and the pair of speaker buttons that
// shows whether the game makes any sound.
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace SoundSwitch {

// Off: music first, then sound effects; on: the other way round.
void SwitchAll(bool on);
// Music or sound effects are on.
bool AnyOn();
// `soundOn` shows while the game makes any sound, `soundOff` while music and effects are both
// off; either may be unset.
void ShowButtons(const engine::Ref<engine::SceneObject>& soundOn, const engine::Ref<engine::SceneObject>& soundOff);

}  // namespace SoundSwitch

// Keeps a pair of speaker buttons showing the sound state, whoever changed it (the settings
// page's switches change it while the buttons are out of sight).
class SoundButtonsView final : public engine::CopyableBehaviour<SoundButtonsView> {
public:
    engine::Ref<engine::SceneObject> soundOn;
    engine::Ref<engine::SceneObject> soundOff;

    void OnEnable() override { Update(); }
    void Update() override { SoundSwitch::ShowButtons(soundOn, soundOff); }

    void RemapRefs(const engine::RefRemap& map) override {
        map(soundOn);
        map(soundOff);
    }
};
