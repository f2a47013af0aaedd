/*
 * Expands one seed into four state words and draws bounded numbers from the resulting 64-bit
 * stream.
 */
#include "levels/rng.h"

namespace levels {

namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// k must lie in 1..63, since a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Rng::Rng(std::uint64_t seed) {
  // Each call advances the local seed, so the words differ and cannot all be zero, a state that
  // would yield only zeros.
  for (auto& word : s_) word = splitmix64(seed);
}

std::uint64_t Rng::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Rng::below(int bound) {
  // Such a call draws nothing, so the sequence stays where it was.
  if (bound <= 1) return 0;
  const auto range = static_cast<std::uint64_t>(bound);
  // Reject the top sliver of values that would make small results more likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t x = next();
  while (x >= limit) x = next();
  return static_cast<int>(x % range);
}

}  // namespace levels
