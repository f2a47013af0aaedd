#include "platform/device/desktop/png_file.h"

#include <cstdlib>

#include <vector>

#ifndef __EMSCRIPTEN__
#include <zlib.h>

namespace engine {
namespace {

// stb's own compressor searches at least as hard as its level 5 whatever level it is asked
// for: a first frame took it 8 to 12 ms to write, a longer wait than the whole start-up's
// drawing. zlib's fastest level takes about 2 ms for a smaller file. The buffer is freed with
// free(), as stb frees its own.
unsigned char* FastZlib(unsigned char* data, int length, int* outLength, int /*quality*/) {
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out || compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    return out;
}

}  // namespace
}  // namespace engine

#define STBIW_ZLIB_COMPRESS engine::FastZlib
#endif

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

namespace {
constexpr int kCompressionLevel = 1;
}  // namespace

std::optional<DeviceError> WritePng(const Picture& picture, const std::string& path) {
    if (picture.width <= 0 || picture.height <= 0)
        return DeviceError{"nothing to write to " + path + ": empty picture"};
    auto w = static_cast<std::size_t>(picture.width), h = static_cast<std::size_t>(picture.height);
    if (picture.pixels.size() != w * h * 4)
        return DeviceError{"picture for " + path + " has the wrong number of pixels"};
    std::vector<unsigned char> rgb(w * h * 3);
    for (std::size_t y = 0; y < h; ++y) {
        // Read-back rows run bottom-up.
        const std::uint8_t* from = &picture.pixels[(h - 1 - y) * w * 4];
        unsigned char* to = &rgb[y * w * 3];
        for (std::size_t x = 0; x < w; ++x)
            for (std::size_t k = 0; k < 3; ++k) to[x * 3 + k] = from[x * 4 + k];
    }
    // Pictures are written at the end of a run that waits for them: the lightest compression
    // (stb's own, in the browser, asks for it and searches a little harder; see FastZlib).
    stbi_write_png_compression_level = kCompressionLevel;
    // Trying every row filter for the smallest file took about as long as the compression
    // itself; the game's flat-shaded pictures compress well unfiltered.
    stbi_write_force_png_filter = 0;
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 3, rgb.data(), picture.width * 3))
        return DeviceError{"cannot write " + path};
    return std::nullopt;
}

}  // namespace engine
