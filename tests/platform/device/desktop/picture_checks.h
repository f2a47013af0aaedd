/*
 * Turns a captured picture into values a test can compare. Pixels come out as integers from 0 to
 * 255, float colours are brought to the same scale, and two colours match when each channel
 * differs by no more than a tolerance.
 */
#pragma once
// Reading a drawn picture in the tests.
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/core/vec.h"
#include "platform/device/desktop/render_target.h"

namespace engine::test {

struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(const Picture& p, int x, int y) {
    // Four bytes a pixel, row after row: in a picture 270 wide, (2, 1) starts at byte (270 + 2) *
    // 4 = 1088. Nothing checks x and y, so they must lie inside the picture.
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4;
    return {p.pixels[i], p.pixels[i + 1], p.pixels[i + 2]};
}

inline Rgb PixelAt(const Picture& p, Vec3 screen) {
    return PixelAt(p, static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
}

inline Rgb ToRgb(Color c) {
    // Clamps before scaling, so 1.5 gives 255 and 0.4 gives 102.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

inline bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::size_t DistinctColours(const Picture& p) {
    std::set<int> seen;
    for (std::size_t i = 0; i + 3 < p.pixels.size(); i += 4)
        seen.insert(p.pixels[i] << 16 | p.pixels[i + 1] << 8 | p.pixels[i + 2]);
    return seen.size();
}

}  // namespace engine::test
