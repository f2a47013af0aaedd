/*
 * Carries three on/off states between the toggles' animators, the sound manager and the saved
 * prefs. OnEnable copies the state out to the toggles, and the OnOff handlers read a toggle's flag
 * and push it the other way. They read the flag without flipping it, so running one before OnOrOFF
 * would apply the old value.
 */
#include "services/settings.h"

#include "economy/prefs_codec.h"
#include "platform/core/engine.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "services/ad_manager.h"
#include "services/sound_manager.h"

namespace {
const char* const kOn = "isOn";
const char* const kVibrationKey = "_vibration";
constexpr int kTestVibrationMs = 200;

// The toggle's "isOn" at this moment switches the sound manager and is stored as 1 or 0.
void ApplySwitch(const engine::Animator& animator, const char* key, void (SoundManager::*enable)(),
                 void (SoundManager::*disable)()) {
    bool on = animator.GetBool(kOn);
    // The value is stored even without a sound manager in the scene; a stored 0 is then applied by
    // the next SoundManager::Awake.
    if (SoundManager* sound = SoundManager::obj.get()) (sound->*(on ? enable : disable))();
    engine::CurrentPrefs().SetInt(key, on ? 1 : 0);
}
}  // namespace

void Settings::OnEnable() {
    auto& log = engine().log();
    log.Info("isMutedSound ", SoundManager::ismutesound);
    log.Info("isMutedMusic ", SoundManager::ismutemusic);
    // The flags say "muted" while the toggles say "on", hence the negation.
    if (soundBtn) soundBtn->SetBool(kOn, !SoundManager::ismutesound);
    if (musicBtn) musicBtn->SetBool(kOn, !SoundManager::ismutemusic);
    // Vibration has no running flag, so it comes straight from the prefs and counts as on until it
    // is first saved.
    if (vibrationBtn) vibrationBtn->SetBool(kOn, PrefsCodec::GetBool(kVibrationKey, true));
}

void Settings::OnOrOFF(engine::Animator& animtor) { animtor.SetBool(kOn, !animtor.GetBool(kOn)); }

void Settings::OnOffMuisc(engine::Animator& animator) {
    ApplySwitch(animator, SoundManager::kMusicKey, &SoundManager::EnableMusic, &SoundManager::DisableMusic);
}

void Settings::OnOffSounds(engine::Animator& animator) {
    ApplySwitch(animator, SoundManager::kSoundsKey, &SoundManager::EnableSounds, &SoundManager::DisableSounds);
}

void Settings::OnOffVibration(engine::Animator& animator) {
    bool on = animator.GetBool(kOn);
    PrefsCodec::SetBool(kVibrationKey, on);
    if (on) engine::CurrentServices().vibration().Vibrate(kTestVibrationMs);
}

void Settings::RemapRefs(const engine::RefRemap& map) {
    map(soundBtn);
    map(musicBtn);
    map(vibrationBtn);
}

void Settings::CallRate() {
    if (auto* ads = AdManager::Instance()) ads->RateUS();
}
