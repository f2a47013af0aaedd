#pragma once
// Reading the colours of a captured frame in the window tests.
#include <cstdlib>

#include "platform/core/vec.h"
#include "platform/device/desktop/desktop_device.h"

namespace testing_support {

struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(const engine::Picture& p, engine::Vec2 at) {
    auto x = static_cast<std::size_t>(at.x), y = static_cast<std::size_t>(at.y);
    std::size_t i = (y * static_cast<std::size_t>(p.width) + x) * 4;
    return {p.pixels[i], p.pixels[i + 1], p.pixels[i + 2]};
}

inline int Difference(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace testing_support
