#pragma once
// The seeded random source shared by the engine and the game. Our own mapping from bits to
// ranges, so a seed gives the same numbers on every standard library (desktop and web).
#include <cstdint>

#include "platform/core/vec.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint64_t NextBits();
    // Whole number in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Float in [0, 1].
    float Value();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t s_[4]{};
};

}  // namespace engine
