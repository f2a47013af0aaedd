/*
 * Paints distance-function shapes into a grid of colours and converts the result to bytes. Fill
 * and FillGradient only supply a colour rule; FillWith does the covering and blends over what
 * earlier calls left, so the order of calls decides what lies on top. The grid stays premultiplied
 * between calls, and Bytes undoes that in its own output, leaving the grid unchanged.
 */
#include "content/art/raster.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace content::art {

using engine::Color;
using engine::Vec2;

Raster::Raster(int width, int height) : width_(width), height_(height) {
    // Checked before the allocation, because a negative size cast to size_t would become enormous.
    if (width <= 0 || height <= 0) throw std::invalid_argument("Raster: the size must be positive");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color{0, 0, 0, 0});
}

// Samples the pixel's centre. Both axes are divided by half the height, so circles stay round on
// wide rasters: at 256 x 128, column 0 lies at x = -127.5 / 64, about -1.99.
Vec2 Raster::UnitPoint(int x, int y) const {
    float unit = static_cast<float>(height_) / 2;
    return {(static_cast<float>(x) + 0.5f - static_cast<float>(width_) / 2) / unit,
            (static_cast<float>(y) + 0.5f - static_cast<float>(height_) / 2) / unit};
}

void Raster::FillWith(const Sdf& shape, const std::function<Color(Vec2)>& colorAt) {
    // Distances come in units; one pixel is 2 / height of them.
    const float pixelsPerUnit = static_cast<float>(height_) / 2;
    // Shapes are distance bounds, so one look at a tile's middle tells whether the whole tile
    // is clear of the edge: most tiles are then skipped or filled without a look per pixel.
    constexpr int kTile = 8;
    // Half a tile's diagonal plus the half pixel of smoothing, about 6.16 pixels, or 0.096 units
    // at a height of 128.
    const float tileReach = (kTile * 0.7072f + 0.5f) / pixelsPerUnit;
    for (int ty = 0; ty < height_; ty += kTile) {
        for (int tx = 0; tx < width_; tx += kTile) {
            int x1 = std::min(tx + kTile, width_), y1 = std::min(ty + kTile, height_);
            Vec2 middle = (UnitPoint(tx, ty) + UnitPoint(x1 - 1, y1 - 1)) * 0.5f;
            float d = shape(middle);
            if (d > tileReach) continue;
            bool inside = d < -tileReach;
            for (int y = ty; y < y1; ++y) {
                for (int x = tx; x < x1; ++x) {
                    Vec2 p = UnitPoint(x, y);
                    // A pixel centred on the edge gets 0.5, one a quarter pixel inside 0.75, and
                    // one half a pixel outside nothing.
                    float coverage = inside ? 1.0f : std::clamp(0.5f - shape(p) * pixelsPerUnit, 0.0f, 1.0f);
                    if (coverage <= 0) continue;
                    Color c = colorAt(p);
                    float a = c.a * coverage;
                    Color& dst = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                         static_cast<std::size_t>(x)];
                    // `dst` is already multiplied by its alpha, the new colour is not. White at
                    // 0.25 over an opaque 0.4 gives 0.25 + 0.4 * 0.75 = 0.55.
                    dst = {c.r * a + dst.r * (1 - a), c.g * a + dst.g * (1 - a), c.b * a + dst.b * (1 - a),
                           a + dst.a * (1 - a)};
                }
            }
        }
    }
}

void Raster::Fill(const Sdf& shape, Color color) {
    FillWith(shape, [color](Vec2) { return color; });
}

void Raster::FillGradient(const Sdf& shape, Color bottom, Color top) {
    FillWith(shape, [bottom, top](Vec2 p) {
        // The gradient follows the raster's height, not the shape's: a shape from y = -0.8 to 0.16
        // only uses t from 0.1 to 0.58.
        float t = std::clamp((p.y + 1) / 2, 0.0f, 1.0f);
        return Color{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                     bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t};
    });
}

std::vector<std::uint8_t> Raster::Bytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    // Clamping comes first, since a value above 1 would wrap round in the cast to eight bits.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (const Color& p : pixels_) {
        // Back to straight alpha; a clear pixel keeps no colour.
        float inv = p.a > 0 ? 1 / p.a : 0;
        out.insert(out.end(), {byte(p.r * inv), byte(p.g * inv), byte(p.b * inv), byte(p.a)});
    }
    return out;
}

}  // namespace content::art
