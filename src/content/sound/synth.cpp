#include "content/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace content::sound {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr int kTableSize = 4096;

// One period of a sine; looked up with linear interpolation, far cheaper than std::sin per
// harmonic per sample and well below hearing in error.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[static_cast<std::size_t>(i)] = std::sin(kTau * static_cast<float>(i) / kTableSize);
        return t;
    }();
    return table;
}

// `phase` in turns.
float Sine(double phase) {
    const auto& table = SineTable();
    double turns = phase - std::floor(phase);
    double at = turns * kTableSize;
    auto i = static_cast<std::size_t>(at);
    auto frac = static_cast<float>(at - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * frac;
}

// A phase as a fraction of a turn in 32 bits: it wraps by itself, and harmonic k of a phase is
// k times it, wrapping the same way.
using Phase = std::uint32_t;
constexpr double kPhasePerTurn = 4294967296.0;
constexpr int kTableBits = 12;
constexpr int kFractionBits = 32 - kTableBits;

float SineAt(Phase phase) {
    const auto& table = SineTable();
    std::size_t i = phase >> kFractionBits;
    float frac = static_cast<float>(phase & ((1u << kFractionBits) - 1)) / static_cast<float>(1u << kFractionBits);
    return table[i] + (table[i + 1] - table[i]) * frac;
}

// Walks an envelope one sample at a time, the decay by one multiply a sample.
class EnvelopeCursor {
public:
    EnvelopeCursor(const Envelope& e, float hold)
        : e_(e),
          holdSamples_(std::lround(hold * kSampleRate)),
          attackSamples_(std::max(1L, std::lround(e.attack * kSampleRate))),
          decayStep_(std::exp(-1.0f / (std::max(e.decay, 1e-6f) * kSampleRate))),
          releaseSamples_(std::lround(e.release * kSampleRate)) {}

    float Next() {
        float level;
        if (i_ < holdSamples_) {
            if (i_ < attackSamples_) {
                level = static_cast<float>(i_) / static_cast<float>(attackSamples_);
            } else {
                level = e_.sustain + (1 - e_.sustain) * decayed_;
                decayed_ *= decayStep_;
            }
            released_ = level;
        } else {
            long into = i_ - holdSamples_;
            level = releaseSamples_ > 0
                        ? released_ * std::max(0.0f, 1 - static_cast<float>(into) / static_cast<float>(releaseSamples_))
                        : 0;
        }
        ++i_;
        return level;
    }

private:
    const Envelope& e_;
    long holdSamples_, attackSamples_;
    float decayStep_;
    long releaseSamples_;
    long i_ = 0;
    float decayed_ = 1;
    float released_ = 0;
};

long SampleAt(float seconds) {
    return std::lround(seconds * kSampleRate);
}

// xorshift64*: small, fast and the same everywhere.
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
    float Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        std::uint64_t bits = state_ * 0x2545f4914f6cdd1dull;
        return static_cast<float>(bits >> 40) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint64_t state_;
};

}  // namespace

Mix::Mix(float seconds, bool loops) : samples_(Frames(seconds), 0.0f), loops_(loops) {}

std::size_t Mix::Frames(float seconds) {
    return static_cast<std::size_t>(std::max(0L, SampleAt(seconds)));
}

float Mix::seconds() const {
    return static_cast<float>(samples_.size()) / kSampleRate;
}

// Walks the mix from the sample at `index`, wrapping round a looping mix, so adding a sound
// costs no division per sample.
class Mix::Cursor {
public:
    Cursor(std::vector<float>& samples, long index, bool loops) : samples_(samples), loops_(loops) {
        auto n = static_cast<long>(samples.size());
        if (loops && n > 0) index = ((index % n) + n) % n;
        at_ = index;
    }
    void Add(float value) {
        auto n = static_cast<long>(samples_.size());
        if (at_ >= 0 && at_ < n) samples_[static_cast<std::size_t>(at_)] += value;
        if (++at_ == n && loops_) at_ = 0;
    }

private:
    std::vector<float>& samples_;
    bool loops_;
    long at_;
};

void Mix::Tone(float start, float hold, float hz, float amplitude, const Timbre& timbre) {
    Glide(start, hold, hz, hz, amplitude, timbre);
}

void Mix::Glide(float start, float hold, float fromHz, float toHz, float amplitude, const Timbre& timbre) {
    Slide(start, hold, fromHz, toHz, hold + timbre.envelope.release, amplitude, timbre);
}

void Mix::Slide(float start, float hold, float fromHz, float toHz, float slideSeconds, float amplitude,
                const Timbre& timbre) {
    pending_.push_back({SampleAt(hold + timbre.envelope.release), [=, this] {
                            AddSlide(start, hold, fromHz, toHz, slideSeconds, amplitude, timbre);
                        }});
}

void Mix::Noise(float start, float hold, float amplitude, const Envelope& envelope, NoiseColor color,
                std::uint64_t seed) {
    pending_.push_back(
        {SampleAt(hold + envelope.release), [=, this] { AddNoise(start, hold, amplitude, envelope, color, seed); }});
}

bool Mix::Render(long samples) {
    while (!pending_.empty() && samples > 0) {
        Pending next = std::move(pending_.front());
        pending_.pop_front();
        next.add();
        samples -= std::max(1L, next.samples);
    }
    return pending_.empty();
}

void Mix::AddSlide(float start, float hold, float fromHz, float toHz, float slideSeconds, float amplitude,
                   const Timbre& timbre) {
    long count = SampleAt(hold + timbre.envelope.release);
    EnvelopeCursor envelope(timbre.envelope, hold);
    Cursor out(samples_, SampleAt(start), loops_);
    Phase phase = 0;
    // The exponential slide as one multiply a sample; in double so it does not drift audibly.
    const long slideSamples = std::lround(slideSeconds * kSampleRate);
    const bool slides = toHz != fromHz && slideSamples > 0;
    const double slideStep = slides ? std::pow(static_cast<double>(toHz) / fromHz, 1.0 / static_cast<double>(slideSamples)) : 1;
    double slidHz = slides ? fromHz : toHz;
    // Vibrato moves the pitch by a few cents: exp2 of so small a number is its first terms.
    const float vibratoTurns = timbre.vibratoCents / 1200;
    const std::size_t harmonics = timbre.harmonics.size();
    for (long i = 0; i < count; ++i) {
        if (slides && i == slideSamples) slidHz = toHz;
        auto hz = static_cast<float>(slidHz);
        if (vibratoTurns != 0) {
            float t = static_cast<float>(i) / kSampleRate;
            float x = vibratoTurns * Sine(timbre.vibratoHz * t);
            hz *= 1 + x * (0.6931472f + x * 0.2402265f);
        }
        // Harmonics above the highest frequency we can sample would fold back as noise.
        const float audible = kSampleRate / 2.0f / hz;
        float value = 0;
        for (std::size_t k = 0; k < harmonics && static_cast<float>(k + 1) < audible; ++k)
            value += timbre.harmonics[k] * SineAt(phase * static_cast<Phase>(k + 1));
        out.Add(value * amplitude * envelope.Next());
        // Whole phase steps; the increment is positive, so adding a half rounds it.
        phase += static_cast<Phase>(static_cast<std::uint64_t>(hz / kSampleRate * kPhasePerTurn + 0.5));
        if (slides && i < slideSamples) slidHz *= slideStep;
    }
}

void Mix::AddNoise(float start, float hold, float amplitude, const Envelope& envelope, NoiseColor color,
                   std::uint64_t seed) {
    NoiseSource source(seed);
    long count = SampleAt(hold + envelope.release);
    Cursor out(samples_, SampleAt(start), loops_);
    // One-pole coefficients from the cut-off as a fraction of the sample rate.
    float lowK = color.lowPass > 0 ? 1 - std::exp(-kTau * color.lowPass) : 1;
    float highK = color.highPass > 0 ? 1 - std::exp(-kTau * color.highPass) : 0;
    float low = 0, slow = 0;
    EnvelopeCursor level(envelope, hold);
    for (long i = 0; i < count; ++i) {
        low += lowK * (source.Next() - low);
        slow += highK * (low - slow);
        out.Add((low - slow) * amplitude * level.Next());
    }
}

std::vector<float> Mix::Finish(float peak) {
    Render(std::numeric_limits<long>::max());
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    std::vector<float> out = samples_;
    if (loudest > 0) {
        float gain = peak / loudest;
        for (float& s : out) s *= gain;
    }
    return out;
}

float MidiToHz(float note) {
    return 440.0f * std::exp2((note - 69) / 12);
}

std::shared_ptr<const engine::AudioClip> MakeDeferredClip(std::string name, float seconds, bool loops, float peak,
                                                          std::function<void(Mix&)> compose) {
    // The first slice writes the score down, the others play it into the mix.
    auto mix = std::make_shared<std::unique_ptr<Mix>>();
    return engine::AudioClip::DeferredInSlices(
        std::move(name), kSampleRate, 1, Mix::Frames(seconds),
        [mix, seconds, loops, peak, compose = std::move(compose)]() -> std::optional<std::vector<float>> {
            if (!*mix) {
                *mix = std::make_unique<Mix>(seconds, loops);
                compose(**mix);
                return std::nullopt;
            }
            if (!(*mix)->Render(kSliceSamples)) return std::nullopt;
            std::vector<float> made = (*mix)->Finish(peak);
            mix->reset();
            return made;
        });
}

}  // namespace content::sound
