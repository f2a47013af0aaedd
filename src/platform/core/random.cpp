/*
 * Expands one seed into four state words, steps them with NextBits, and maps the resulting bits to
 * integers, floats and points. Each draw advances the shared state, so the order and number of
 * calls decide what later calls return.
 */
#include "platform/core/random.h"

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances the local copy of the seed each time, so the four words differ and cannot
    // all be zero, a state the generator could never leave.
    for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**
std::uint64_t Random::NextBits() {
    std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, since INT_MAX - INT_MIN does not fit an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t bits;
    do bits = NextBits();
    while (bits >= limit);
    // For Range(-2, 3) the span is 5, and a remainder of 4 gives 2, the largest result.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

float Random::Value() {
    // 24 bits fit a float exactly, so all bits set gives exactly 1.
    constexpr std::uint64_t kMax = (1u << 24) - 1;
    return static_cast<float>(NextBits() >> 40 & kMax) / static_cast<float>(kMax);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        // Braces fix the drawing order as x, y, z; points outside the sphere are redrawn, so the
        // number of draws varies.
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

}  // namespace engine
