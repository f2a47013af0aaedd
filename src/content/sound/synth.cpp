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

// Walks the mix from the sample at `index`, wrapping round a looping mix, so adding a sound
// costs no division per sample.
class Cursor {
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

}  // namespace

class MixVoice {
public:
    virtual ~MixVoice() = default;
    // Adds up to `budget` more samples, counting them off it; true once all are in.
    virtual bool Add(long& budget) = 0;
};

namespace {

// A tone whose pitch slides exponentially, under its envelope.
class SlideVoice final : public MixVoice {
public:
    SlideVoice(Cursor out, float hold, float fromHz, float toHz, float slideSeconds, float amplitude,
               const Timbre& timbre)
        : timbre_(timbre),
          envelope_(timbre_.envelope, hold),
          out_(out),
          count_(SampleAt(hold + timbre.envelope.release)),
          amplitude_(amplitude),
          toHz_(toHz),
          // The exponential slide as one multiply a sample; in double so it does not drift audibly.
          slideSamples_(std::lround(slideSeconds * kSampleRate)),
          slides_(toHz != fromHz && slideSamples_ > 0),
          slideStep_(slides_ ? std::pow(static_cast<double>(toHz) / fromHz, 1.0 / static_cast<double>(slideSamples_)) : 1),
          slidHz_(slides_ ? fromHz : toHz),
          // Vibrato moves the pitch by a few cents: exp2 of so small a number is its first terms.
          vibratoTurns_(timbre.vibratoCents / 1200) {}

    bool Add(long& budget) override {
        const std::size_t harmonics = timbre_.harmonics.size();
        for (; i_ < count_ && budget > 0; ++i_, --budget) {
            if (slides_ && i_ == slideSamples_) slidHz_ = toHz_;
            auto hz = static_cast<float>(slidHz_);
            if (vibratoTurns_ != 0) {
                float t = static_cast<float>(i_) / kSampleRate;
                float x = vibratoTurns_ * Sine(timbre_.vibratoHz * t);
                hz *= 1 + x * (0.6931472f + x * 0.2402265f);
            }
            // Harmonics above the highest frequency we can sample would fold back as noise.
            const float audible = kSampleRate / 2.0f / hz;
            float value = 0;
            for (std::size_t k = 0; k < harmonics && static_cast<float>(k + 1) < audible; ++k)
                value += timbre_.harmonics[k] * SineAt(phase_ * static_cast<Phase>(k + 1));
            out_.Add(value * amplitude_ * envelope_.Next());
            // Whole phase steps; the increment is positive, so adding a half rounds it.
            phase_ += static_cast<Phase>(static_cast<std::uint64_t>(hz / kSampleRate * kPhasePerTurn + 0.5));
            if (slides_ && i_ < slideSamples_) slidHz_ *= slideStep_;
        }
        return i_ == count_;
    }

private:
    const Timbre timbre_;
    EnvelopeCursor envelope_;
    Cursor out_;
    const long count_;
    const float amplitude_, toHz_;
    const long slideSamples_;
    const bool slides_;
    const double slideStep_;
    double slidHz_;
    const float vibratoTurns_;
    Phase phase_ = 0;
    long i_ = 0;
};

// Noise through a low-pass and a high-pass one-pole filter, under its envelope.
class NoiseVoice final : public MixVoice {
public:
    NoiseVoice(Cursor out, float hold, float amplitude, const Envelope& envelope, NoiseColor color, std::uint64_t seed)
        : envelope_(envelope),
          level_(envelope_, hold),
          out_(out),
          source_(seed),
          count_(SampleAt(hold + envelope.release)),
          amplitude_(amplitude),
          // One-pole coefficients from the cut-off as a fraction of the sample rate.
          lowK_(color.lowPass > 0 ? 1 - std::exp(-kTau * color.lowPass) : 1),
          highK_(color.highPass > 0 ? 1 - std::exp(-kTau * color.highPass) : 0) {}

    bool Add(long& budget) override {
        for (; i_ < count_ && budget > 0; ++i_, --budget) {
            low_ += lowK_ * (source_.Next() - low_);
            slow_ += highK_ * (low_ - slow_);
            out_.Add((low_ - slow_) * amplitude_ * level_.Next());
        }
        return i_ == count_;
    }

private:
    const Envelope envelope_;
    EnvelopeCursor level_;
    Cursor out_;
    NoiseSource source_;
    const long count_;
    const float amplitude_, lowK_, highK_;
    float low_ = 0, slow_ = 0;
    long i_ = 0;
};

}  // namespace

Mix::Mix(float seconds, bool loops) : samples_(Frames(seconds), 0.0f), loops_(loops) {}

Mix::~Mix() = default;

std::size_t Mix::Frames(float seconds) {
    return static_cast<std::size_t>(std::max(0L, SampleAt(seconds)));
}

float Mix::seconds() const {
    return static_cast<float>(samples_.size()) / kSampleRate;
}

void Mix::Tone(float start, float hold, float hz, float amplitude, const Timbre& timbre) {
    Glide(start, hold, hz, hz, amplitude, timbre);
}

void Mix::Glide(float start, float hold, float fromHz, float toHz, float amplitude, const Timbre& timbre) {
    Slide(start, hold, fromHz, toHz, hold + timbre.envelope.release, amplitude, timbre);
}

void Mix::Slide(float start, float hold, float fromHz, float toHz, float slideSeconds, float amplitude,
                const Timbre& timbre) {
    pending_.push_back(std::make_unique<SlideVoice>(Cursor(samples_, SampleAt(start), loops_), hold, fromHz, toHz,
                                                    slideSeconds, amplitude, timbre));
}

void Mix::Noise(float start, float hold, float amplitude, const Envelope& envelope, NoiseColor color,
                std::uint64_t seed) {
    pending_.push_back(
        std::make_unique<NoiseVoice>(Cursor(samples_, SampleAt(start), loops_), hold, amplitude, envelope, color, seed));
}

bool Mix::Render(long samples) {
    while (!pending_.empty() && pending_.front()->Add(samples)) pending_.pop_front();
    return pending_.empty();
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
