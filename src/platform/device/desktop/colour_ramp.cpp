#include "platform/device/desktop/colour_ramp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// One step of the eight bits a pixel keeps: no pixel the bands draw is further off.
constexpr float kTolerance = 1.0f / 255;

using Premultiplied = std::array<float, 4>;

Premultiplied Premultiply(const Color& c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// True when every stop strictly between `from` and `to` lies on the line between them, as the
// interpolated vertex colours would give it.
bool Straight(const std::vector<RampStop>& stops, std::size_t from, std::size_t to) {
    const Premultiplied a = Premultiply(stops[from].color), b = Premultiply(stops[to].color);
    const float span = stops[to].v - stops[from].v;
    for (std::size_t k = from + 1; k < to; ++k) {
        const float t = span > 0 ? (stops[k].v - stops[from].v) / span : 0;
        const Premultiplied c = Premultiply(stops[k].color);
        for (std::size_t i = 0; i < 4; ++i)
            if (std::fabs(a[i] + (b[i] - a[i]) * t - c[i]) > kTolerance) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<RampStop>> VerticalRamp(int width, int height, const std::vector<std::uint8_t>& straight) {
    if (width <= 0 || height <= 0 || straight.size() < static_cast<std::size_t>(width) * height * 4) return std::nullopt;
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    std::vector<RampStop> rows;
    rows.reserve(h + 2);
    for (std::size_t y = 0; y < h; ++y) {
        const std::uint8_t* row = straight.data() + y * w * 4;
        for (std::size_t x = 1; x < w; ++x)
            if (!std::equal(row, row + 4, row + x * 4)) return std::nullopt;
        const Color c{row[0] / 255.0f, row[1] / 255.0f, row[2] / 255.0f, row[3] / 255.0f};
        // Filtered, the colour is a row's own at its centre and changes linearly between
        // centres; the edges keep the first and last rows' (the texture's edges are clamped).
        if (y == 0) rows.push_back({0, c});
        rows.push_back({(static_cast<float>(y) + 0.5f) / static_cast<float>(h), c});
        if (y + 1 == h) rows.push_back({1, c});
    }
    // The fewest stops that keep every row's colour on the lines between them.
    std::vector<RampStop> kept{rows.front()};
    std::size_t from = 0;
    for (std::size_t to = 2; to < rows.size(); ++to) {
        if (Straight(rows, from, to)) continue;
        from = to - 1;
        kept.push_back(rows[from]);
    }
    kept.push_back(rows.back());
    return kept;
}

Color ColourAt(const std::vector<RampStop>& ramp, float v) {
    auto next = std::lower_bound(ramp.begin(), ramp.end(), v, [](const RampStop& s, float x) { return s.v < x; });
    if (next == ramp.begin()) return ramp.front().color;
    if (next == ramp.end()) return ramp.back().color;
    const RampStop& before = *(next - 1);
    const float t = next->v > before.v ? (v - before.v) / (next->v - before.v) : 0;
    const float a = before.color.a + (next->color.a - before.color.a) * t;
    auto channel = [&](float x, float y) {
        return a > 0 ? (x * before.color.a + (y * next->color.a - x * before.color.a) * t) / a : 0.0f;
    };
    return {channel(before.color.r, next->color.r), channel(before.color.g, next->color.g),
            channel(before.color.b, next->color.b), a};
}

}  // namespace engine
