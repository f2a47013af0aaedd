#pragma once
// The settings page: three animated toggles for sound effects, music and vibration. A toggle's
// click flips its "isOn" with OnOrOFF first, then runs the toggle's own operation, which
// applies and stores the new value.
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

class Settings final : public engine::CopyableBehaviour<Settings> {
public:
    engine::Ref<engine::Animator> soundBtn;
    engine::Ref<engine::Animator> musicBtn;
    engine::Ref<engine::Animator> vibrationBtn;

    // Each time the page is shown, the toggles show the current state.
    void OnEnable() override;

    void OnOrOFF(engine::Animator& animtor);
    void OnOffMuisc(engine::Animator& animator);
    void OnOffSounds(engine::Animator& animator);
    void OnOffVibration(engine::Animator& animator);
    // The page's privacy button leads nowhere yet.
    void Privacypolicyclicked() {}
    // The game's store page, through the ad service when there is one.
    void CallRate();

    void RemapRefs(const engine::RefRemap& map) override;
};
