// The music: a cheerful loop while playing, a sad little tune on failing and a fanfare when
// a level is complete.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/sound/clips.h"
#include "content/sound/synth.h"

namespace content::sound {

namespace {

constexpr float kMusicPeak = 0.85f;

struct Note {
    float beat, beats, midi;
};

// Instruments of the band.
const Timbre kLead{{1, 0.35f, 0.18f, 0.08f, 0.04f}, {0.012f, 0.25f, 0.55f, 0.09f}, 5.5f, 12};
const Timbre kBass{{1, 0.55f, 0.25f, 0.1f}, {0.006f, 0.18f, 0.45f, 0.06f}};
const Timbre kPluck{{1, 0.1f, 0.3f, 0.05f}, {0.003f, 0.12f, 0, 0.12f}};
const Timbre kKick{{1, 0.2f}, {0.001f, 0.09f, 0, 0.05f}};
const Timbre kBrass{{1, 0.6f, 0.45f, 0.3f, 0.2f, 0.12f}, {0.03f, 0.3f, 0.7f, 0.25f}, 5, 8};
const Timbre kSadHorn{{1, 0.5f, 0.35f, 0.2f, 0.1f}, {0.06f, 0.4f, 0.7f, 0.2f}, 4.5f, 25};

void Play(Mix& mix, const std::vector<Note>& notes, float beatSeconds, float amplitude, const Timbre& timbre) {
    for (const Note& n : notes) {
        mix.Tone(n.beat * beatSeconds, n.beats * beatSeconds * 0.92f, MidiToHz(n.midi), amplitude, timbre);
    }
}

// Eight bars in C major, C G Am F twice, at 128 beats a minute.
constexpr float kBeat = 60.0f / 128;
constexpr int kBars = 8;
constexpr float kPlayLoopSeconds = kBars * 4 * kBeat;

void PlayLoop(Mix& mix) {
    const std::vector<Note> melody = {
        {0, 1, 76},       {1, 0.5f, 79},     {1.5f, 0.5f, 76},  {2, 1, 72},        {3, 1, 74},     {4, 0.5f, 74},
        {4.5f, 0.5f, 76}, {5, 1, 74},        {6, 1, 71},        {7, 1, 67},        {8, 1, 72},     {9, 0.5f, 76},
        {9.5f, 0.5f, 81}, {10, 1, 79},       {11, 1, 76},       {12, 1, 77},       {13, 0.5f, 76}, {13.5f, 0.5f, 74},
        {14, 1.5f, 72},   {15.5f, 0.5f, 74}, {16, 0.5f, 76},    {16.5f, 0.5f, 77}, {17, 1, 79},    {18, 1, 84},
        {19, 1, 79},      {20, 1, 83},       {21, 0.5f, 81},    {21.5f, 0.5f, 79}, {22, 2, 74},    {24, 1, 76},
        {25, 1, 81},      {26, 0.5f, 79},    {26.5f, 0.5f, 77}, {27, 1, 76},       {28, 1, 77},    {29, 1, 81},
        {30, 1.5f, 79},   {31.5f, 0.5f, 71},
    };
    Play(mix, melody, kBeat, 0.32f, kLead);
    // Chord tones per bar, root first; the last bar turns to G halfway to lead back round.
    const std::array<std::array<float, 3>, 4> chords = {{{48, 64, 67}, {43, 62, 67}, {45, 64, 69}, {41, 65, 69}}};
    std::vector<Note> bass, arpeggio;
    for (int bar = 0; bar < kBars; ++bar) {
        for (int half = 0; half < 2; ++half) {
            bool turnaround = bar == kBars - 1 && half == 1;
            const auto& chord = turnaround ? chords[1] : chords[static_cast<std::size_t>(bar % 4)];
            float at = static_cast<float>(bar * 4 + half * 2);
            bass.push_back({at, 1, chord[0]});
            bass.push_back({at + 1.5f, 0.5f, chord[0] + 12});
            for (int step = 0; step < 4; ++step) {
                float tone = step == 3 ? chord[0] + 24 : chord[static_cast<std::size_t>(step % 2 + 1)];
                arpeggio.push_back({at + 0.5f * static_cast<float>(step), 0.5f, tone + (step == 2 ? 12.0f : 0.0f)});
            }
        }
    }
    Play(mix, bass, kBeat, 0.4f, kBass);
    Play(mix, arpeggio, kBeat, 0.12f, kPluck);
    // Drums: kick on one and three, snare on two and four, hats on the off-beats only, so
    // nothing strikes right on the loop's seam.
    for (int beat = 0; beat < kBars * 4; ++beat) {
        float at = static_cast<float>(beat) * kBeat;
        auto seed = static_cast<std::uint64_t>(beat) + 100;
        if (beat % 2 == 0)
            mix.Glide(at, 0.1f, 140, 45, 0.55f, kKick);
        else
            mix.Noise(at, 0.03f, 0.22f, {0.001f, 0.05f, 0, 0.08f}, {0.25f, 0.02f}, seed);
        mix.Noise(at + kBeat / 2, 0.01f, 0.08f, {0.001f, 0.015f, 0, 0.02f}, {0.5f, 0.2f}, seed + 1000);
    }
}

void FailTune(Mix& mix) {
    // Four falling steps, the last one long and wobbling.
    const std::vector<Note> steps = {{0, 1, 67}, {1, 1, 66}, {2, 1, 65}, {3, 3, 64}};
    Play(mix, steps, 0.42f, 0.5f, kSadHorn);
    mix.Tone(1.26f, 1.3f, MidiToHz(40), 0.35f, kBass);
}

void Fanfare(Mix& mix) {
    const std::vector<Note> call = {{0, 0.5f, 67},    {0.5f, 0.5f, 72}, {1, 0.5f, 76},
                                    {1.5f, 1.5f, 79}, {3, 0.5f, 76},    {3.5f, 4, 79}};
    Play(mix, call, 0.16f, 0.45f, kBrass);
    for (float tone : {48.0f, 60.0f, 64.0f, 67.0f}) mix.Tone(0.56f, 1.5f, MidiToHz(tone), 0.16f, kBrass);
    // A cymbal swell under the last note.
    mix.Noise(0.5f, 0.2f, 0.12f, {0.05f, 0.5f, 0.3f, 1.2f}, {0.45f, 0.15f}, 77);
    mix.Glide(0.56f, 0.1f, 140, 45, 0.5f, kKick);
}

}  // namespace

std::shared_ptr<const engine::AudioClip> MusicClip(int index) {
    if (index < 0 || index >= kMusicClipCount) throw std::out_of_range("no music " + std::to_string(index));
    // Each piece is composed when it is first heard: the fail tune may never be, and a game
    // without sound hears none of them.
    static std::array<std::shared_ptr<const engine::AudioClip>, kMusicClipCount> made;
    auto& clip = made[static_cast<std::size_t>(index)];
    if (!clip) {
        switch (index) {
            case kPlayMusic:
                clip = MakeDeferredClip("music play", kPlayLoopSeconds, true, kMusicPeak, PlayLoop);
                break;
            case kFailMusic:
                clip = MakeDeferredClip("music fail", 3.0f, false, kMusicPeak, FailTune);
                break;
            default:
                clip = MakeDeferredClip("music complete", 2.8f, false, kMusicPeak, Fanfare);
                break;
        }
    }
    return clip;
}

}  // namespace content::sound
