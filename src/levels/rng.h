#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace levels {

// xoshiro256** seeded through splitmix64: the same seed gives the same levels with every
// compiler and standard library (the standard distributions do not promise that).
class Rng {
 public:
  explicit Rng(std::uint64_t seed);

  std::uint64_t next();
  // Uniform whole number in 0 .. bound-1 (bound > 0), without modulo bias.
  int below(int bound);
  // Uniform whole number in lo .. hi, both included.
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int numerator, int denominator) { return below(denominator) < numerator; }

  template <class T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    }
  }

 private:
  std::array<std::uint64_t, 4> s_{};
};

}  // namespace levels
