#pragma once
// The smaller levels of a texture, made on the CPU by averaging 2 x 2 blocks. Asking the GL
// driver for them instead makes a software rasteriser build shaders of its own during
// start-up, which costs more than the averaging.
#include <cstdint>
#include <vector>

namespace engine {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Levels 1, 2, ... down to 1 x 1 of an image of `channels` bytes a pixel (rows packed, no
// padding). A side that is odd gives its last row or column to the block before it, so
// nothing is lost; a side of 1 stays 1. Empty for a 1 x 1 image or a size that is not positive.
std::vector<MipLevel> MakeMipChain(int width, int height, int channels, const std::vector<std::uint8_t>& pixels);

// The level of a `width` x `height` image with its whole chain to read, drawn at one size with
// `texelsPerPixel` of its full-size pixels to a screen pixel along its more shrunk side: the
// smallest level still at least as large as the drawing (0 when it is not shrunk), and never
// past 1 x 1.
int LevelToRead(float texelsPerPixel, int width, int height);

}  // namespace engine
