#pragma once
// A small additive synthesiser for the game's sounds: tones made of harmonics under an
// envelope, pitch glides and filtered noise, mixed into one mono buffer. Deterministic: noise
// comes from a seeded generator of our own, so every run makes the same samples.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace content::sound {

inline constexpr int kSampleRate = 44100;

// Attack to full level, decay towards the sustain level while held, then release to silence.
// Times in seconds; the decay is exponential with `decay` as its time constant.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.2f;
    float sustain = 0.6f;
    float release = 0.1f;
};

struct Timbre {
    // Amplitude of harmonic 1, 2, 3 ...
    std::vector<float> harmonics = {1};
    Envelope envelope;
    float vibratoHz = 0;
    float vibratoCents = 0;
};

struct NoiseColor {
    // One-pole filters as fractions of the sample rate (0 .. 0.5); 0 leaves a side open.
    float lowPass = 0;
    float highPass = 0;
};

// A sound of a mix being added to it, a sample at a time.
class MixVoice;

// Sounds are added to the buffer when the mix is rendered (Render, Finish), in the order they
// were asked for, so a long piece can be made a slice at a time (a long sound too).
class Mix {
public:
    // A buffer of `seconds`. A looping mix wraps sounds that run past its end round to its
    // start, so the loop has no seam; a plain mix drops them.
    Mix(float seconds, bool loops);
    // Its pending sounds add to the mix they were asked of.
    Mix(const Mix&) = delete;
    Mix& operator=(const Mix&) = delete;
    ~Mix();

    // Holds the note for `hold` seconds, then releases it.
    void Tone(float start, float hold, float hz, float amplitude, const Timbre& timbre);
    // A tone whose pitch slides exponentially from `fromHz` to `toHz` over the whole note.
    void Glide(float start, float hold, float fromHz, float toHz, float amplitude, const Timbre& timbre);
    // Like Glide, but the slide takes `slideSeconds` and the pitch then stays at `toHz`.
    void Slide(float start, float hold, float fromHz, float toHz, float slideSeconds, float amplitude,
               const Timbre& timbre);
    void Noise(float start, float hold, float amplitude, const Envelope& envelope, NoiseColor color,
               std::uint64_t seed);

    float seconds() const;
    // How many samples a mix of `seconds` holds.
    static std::size_t Frames(float seconds);
    // Adds the sounds asked for, oldest first, until `samples` samples of them are made;
    // true once none is left.
    bool Render(long samples);
    // The samples, every sound added, scaled so the loudest one is `peak` (a silent mix stays
    // silent).
    std::vector<float> Finish(float peak);

private:
    std::vector<float> samples_;
    bool loops_;
    std::deque<std::unique_ptr<MixVoice>> pending_;
};

float MidiToHz(float note);
// A clip of `seconds` made by `compose` into a mix (looping or not) when it is first heard,
// then finished to `peak`; made in slices (AudioClip::MakeSlice) of kSliceSamples samples of
// sound each.
inline constexpr long kSliceSamples = 100000;
std::shared_ptr<const engine::AudioClip> MakeDeferredClip(std::string name, float seconds, bool loops, float peak,
                                                          std::function<void(Mix&)> compose);

}  // namespace content::sound
