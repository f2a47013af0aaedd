/*
 * Shrinks an image level by level by averaging blocks of bytes, and tells which level suits a
 * given drawing size. MakeMipChain feeds each result of Halve into the next until both sides are
 * 1; LevelToRead counts the same halvings without touching pixels.
 */
#include "platform/device/desktop/mip_chain.h"

#include <algorithm>

namespace engine {

namespace {

// The source rows or columns [first, last) that fold into target `i` of `target` out of
// `source`: two each, three for the last one of an odd side, one for a side of 1.
void Span(int i, int source, int target, int& first, int& last) {
    if (source == 1) {
        first = 0;
        last = 1;
        return;
    }
    first = 2 * i;
    // A side of 5 has 2 targets: the first takes rows 0 and 1, the last takes 2, 3 and 4.
    last = i == target - 1 ? source : first + 2;
}

struct Image {
    int width, height;
    const std::uint8_t* pixels;
};

MipLevel Halve(Image from, int channels) {
    MipLevel to{std::max(1, from.width / 2), std::max(1, from.height / 2), {}};
    to.pixels.resize(static_cast<std::size_t>(to.width) * static_cast<std::size_t>(to.height) *
                     static_cast<std::size_t>(channels));
    const auto rowBytes = static_cast<std::size_t>(from.width) * static_cast<std::size_t>(channels);
    for (int y = 0; y < to.height; ++y) {
        int y0, y1;
        Span(y, from.height, to.height, y0, y1);
        for (int x = 0; x < to.width; ++x) {
            int x0, x1;
            Span(x, from.width, to.width, x0, x1);
            // Between 1 and 9 source pixels, depending on odd sides and sides of 1, so the divisor
            // is never zero.
            const auto count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < channels; ++c) {
                unsigned sum = 0;
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx)
                        sum += from.pixels[static_cast<std::size_t>(sy) * rowBytes +
                                           static_cast<std::size_t>(sx * channels + c)];
                // Adding half the count rounds to nearest: 1, 2, 2, 2 sum to 7, and (7 + 2) / 4
                // gives 2 where plain division gives 1.
                to.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(to.width) +
                           static_cast<std::size_t>(x)) *
                              static_cast<std::size_t>(channels) +
                          static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + count / 2) / count);
            }
        }
    }
    return to;
}

}  // namespace

std::vector<MipLevel> MakeMipChain(int width, int height, int channels, const std::vector<std::uint8_t>& pixels) {
    std::vector<MipLevel> chain;
    if (width <= 0 || height <= 0 || channels <= 0) return chain;
    // A buffer of the wrong length gives an empty chain, as Halve reads by computed index without
    // checking.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                             static_cast<std::size_t>(channels))
        return chain;
    Image level{width, height, pixels.data()};
    while (level.width > 1 || level.height > 1) {
        chain.push_back(Halve(level, channels));
        // Points at the pixels now owned by the chain; Halve has finished reading the old level by
        // then.
        level = {chain.back().width, chain.back().height, chain.back().pixels.data()};
    }
    return chain;
}

int LevelToRead(float texelsPerPixel, int width, int height) {
    // For 256 x 64 at 8 texels a pixel the ratio falls 8, 4, 2, 1, giving level 3 (32 x 8). For 4
    // x 4 at 100 the side runs out first, giving level 2.
    int level = 0;
    // Each level halves the image; the last is 1 x 1.
    for (int side = std::max(width, height); side > 1 && texelsPerPixel >= 2; side /= 2, texelsPerPixel /= 2) ++level;
    return level;
}

}  // namespace engine
