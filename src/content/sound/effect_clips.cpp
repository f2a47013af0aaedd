// Sound effects: slides, the engine, coins, chimes, clicks.
#include <array>
#include <stdexcept>
#include <string>

#include "content/sound/clips.h"
#include "content/sound/synth.h"

namespace content::sound {

namespace {

// Effects stay below the music's peak so a burst of them never drowns it.
constexpr float kEffectPeak = 0.8f;

// The block lands: a short low knock.
void AddLanding(Mix& mix, float at, float hz) {
    Timbre knock{{1, 0.3f, 0.1f}, {0.001f, 0.025f, 0, 0.02f}};
    mix.Glide(at, 0.05f, hz * 1.6f, hz, 0.7f, knock);
    mix.Noise(at, 0.01f, 0.25f, {0.001f, 0.01f, 0, 0.015f}, {0.2f, 0.01f}, 7);
}

void Whoosh(Mix& mix) {
    mix.Noise(0, 0.16f, 1, {0.07f, 0.1f, 0.8f, 0.08f}, {0.06f, 0.004f}, 11);
    AddLanding(mix, 0.2f, 95);
}

void Scrape(Mix& mix) {
    // A rougher grind: two noise bands, one rumbling.
    mix.Noise(0, 0.17f, 1, {0.02f, 0.1f, 0.7f, 0.05f}, {0.02f, 0.002f}, 23);
    mix.Noise(0, 0.15f, 0.5f, {0.03f, 0.1f, 0.6f, 0.05f}, {0.15f, 0.05f}, 29);
    AddLanding(mix, 0.2f, 120);
}

void WoodSlide(Mix& mix) {
    Timbre hollow{{1, 0.5f, 0.2f}, {0.02f, 0.08f, 0.5f, 0.05f}};
    mix.Glide(0, 0.15f, 320, 210, 0.35f, hollow);
    mix.Noise(0, 0.15f, 0.4f, {0.03f, 0.1f, 0.5f, 0.05f}, {0.1f, 0.01f}, 31);
    // A wooden clack as it stops.
    mix.Tone(0.19f, 0.02f, 880, 0.5f, {{1, 0, 0.4f}, {0.0005f, 0.012f, 0, 0.03f}});
    AddLanding(mix, 0.19f, 140);
}

constexpr float kDriveLength = 5.0f;

void EngineHum(Mix& mix) {
    constexpr float kLength = kDriveLength;
    constexpr float kFadeOut = 0.7f;
    // The engine pulls away: its note rises from idle to cruising and holds there, with a
    // slight wobble of the cylinders firing.
    Timbre motor{{1, 0.7f, 0.45f, 0.3f, 0.2f, 0.12f, 0.08f}, {0.15f, 1, 1, kFadeOut}, 9, 30};
    mix.Slide(0, kLength - kFadeOut, 48, 72, 1.2f, 0.6f, motor);
    // Tyres on the road.
    mix.Noise(0, kLength - kFadeOut, 0.25f, {0.4f, 1, 1, kFadeOut}, {0.01f, 0.001f}, 41);
}

void Coin(Mix& mix) {
    Timbre bell{{1, 0.35f, 0.15f, 0.05f}, {0.001f, 0.09f, 0, 0.25f}};
    mix.Tone(0, 0.07f, MidiToHz(83), 0.6f, bell);
    mix.Tone(0.07f, 0.3f, MidiToHz(88), 0.7f, {bell.harmonics, {0.001f, 0.15f, 0.1f, 0.1f}});
}

void Chime(Mix& mix) {
    Timbre sparkle{{1, 0.2f, 0.3f, 0.05f}, {0.002f, 0.25f, 0, 0.4f}};
    constexpr std::array<float, 4> kNotes = {84, 88, 91, 96};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        mix.Tone(0.07f * static_cast<float>(i), 0.35f, MidiToHz(kNotes[i]), 0.5f, sparkle);
    }
    mix.Noise(0.2f, 0.3f, 0.08f, {0.05f, 0.2f, 0, 0.3f}, {0.45f, 0.25f}, 53);
}

void Knock(Mix& mix) {
    Timbre soft{{1, 0.25f}, {0.002f, 0.05f, 0, 0.06f}};
    mix.Tone(0, 0.06f, MidiToHz(50), 0.5f, soft);
    mix.Tone(0.07f, 0.06f, MidiToHz(45), 0.4f, soft);
}

void Click(Mix& mix) {
    mix.Tone(0, 0.01f, 1800, 0.6f, {{1, 0.3f}, {0.0005f, 0.008f, 0, 0.02f}});
    mix.Noise(0, 0.004f, 0.4f, {0.0005f, 0.003f, 0, 0.006f}, {0.4f, 0.1f}, 61);
}

}  // namespace

// Each sound is made when a device first plays it: a silent game makes none.
std::shared_ptr<const engine::AudioClip> SlideClip(int index) {
    if (index < 0 || index >= kSlideClipCount) throw std::out_of_range("no slide sound " + std::to_string(index));
    static const std::array<std::shared_ptr<const engine::AudioClip>, kSlideClipCount> clips = {
        MakeDeferredClip("slide whoosh", 0.3f, false, kEffectPeak, Whoosh),
        MakeDeferredClip("slide scrape", 0.3f, false, kEffectPeak, Scrape),
        MakeDeferredClip("slide wood", 0.28f, false, kEffectPeak, WoodSlide)};
    return clips[static_cast<std::size_t>(index)];
}

std::shared_ptr<const engine::AudioClip> DriveClip() {
    static const auto clip = MakeDeferredClip("drive", kDriveLength, false, 0.7f, EngineHum);
    return clip;
}

std::shared_ptr<const engine::AudioClip> CoinClip() {
    static const auto clip = MakeDeferredClip("coin", 0.45f, false, kEffectPeak, Coin);
    return clip;
}

std::shared_ptr<const engine::AudioClip> ChimeClip() {
    static const auto clip = MakeDeferredClip("chime", 1.1f, false, kEffectPeak, Chime);
    return clip;
}

std::shared_ptr<const engine::AudioClip> LockedClip() {
    static const auto clip = MakeDeferredClip("locked", 0.2f, false, 0.5f, Knock);
    return clip;
}

std::shared_ptr<const engine::AudioClip> ClickClip() {
    static const auto clip = MakeDeferredClip("click", 0.06f, false, 0.6f, Click);
    return clip;
}

}  // namespace content::sound
