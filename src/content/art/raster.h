#pragma once
// A small anti-aliased painter for the sprites made at start-up. Shapes are signed distance
// functions (negative inside) in "unit" coordinates: y up, the raster's height spanning -1 to
// 1 and its width -aspect to aspect, centred. A shape's edge is smoothed over one pixel.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/vec.h"

namespace content::art {

using Sdf = std::function<float(engine::Vec2)>;

class Raster {
public:
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    // Paints `color` over what is there, as far as the shape covers each pixel.
    void Fill(const Sdf& shape, engine::Color color);
    // Like Fill, with the colour running from `bottom` at y = -1 to `top` at y = 1.
    void FillGradient(const Sdf& shape, engine::Color bottom, engine::Color top);
    // Like Fill, with the colour chosen per point.
    void FillWith(const Sdf& shape, const std::function<engine::Color(engine::Vec2)>& colorAt);

    // RGBA8 with straight alpha, rows from the bottom up, as the texture library keeps them.
    std::vector<std::uint8_t> Bytes() const;

private:
    engine::Vec2 UnitPoint(int x, int y) const;

    int width_, height_;
    // Premultiplied colour per pixel, so painting over is one multiply-add.
    std::vector<engine::Color> pixels_;
};

}  // namespace content::art
