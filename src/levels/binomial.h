#pragma once

#include <array>
#include <cstdint>

#include "levels/slide_model.h"

namespace levels {

// binomial[n][k] = C(n, k) for every n and k a board can need.
struct Binomials {
  static constexpr int kMaxCells = SlideModel::kMaxCells;
  std::array<std::array<std::uint32_t, kMaxCells + 2>, kMaxCells + 1> value{};
  constexpr Binomials() {
    for (int n = 0; n <= kMaxCells; ++n) {
      value[n][0] = 1;
      for (int k = 1; k <= n; ++k) value[n][k] = value[n - 1][k - 1] + (k < n ? value[n - 1][k] : 0);
    }
  }
};
inline constexpr Binomials kBinomials;

constexpr std::uint32_t binomial(int n, int k) { return k > n ? 0 : kBinomials.value[n][k]; }

}  // namespace levels
