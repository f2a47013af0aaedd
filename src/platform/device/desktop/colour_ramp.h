#pragma once
// A picture whose every row is one colour (a shade that fades from top to bottom, a plain
// fill) says all it has in a few colours along its height. Drawn as bands of vertex colours,
// it shows the same as the texture filtered over it, with no texture to read per pixel: on a
// software rasteriser that read is most of what a large, soft overlay costs.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/vec.h"

namespace engine {

struct RampStop {
    // Across the picture's height, 0 at its first row's edge to 1 at its last row's.
    float v;
    // Straight (not premultiplied), as the row holds it.
    Color color;
};

// The stops, from v = 0 to v = 1, between which the colour changes linearly as the filtered
// texture does (within a step of eight bits, premultiplied); none when a row holds more
// than one colour. `straight` is `width` x `height` RGBA, row by row.
std::optional<std::vector<RampStop>> VerticalRamp(int width, int height, const std::vector<std::uint8_t>& straight);

// The colour at `v` along `ramp` (stops in order of v), straight, changing between stops along
// the premultiplied colours as filtering and interpolated vertex colours do; the end stops'
// beyond them.
Color ColourAt(const std::vector<RampStop>& ramp, float v);

}  // namespace engine
