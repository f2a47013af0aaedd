// Paints the game's icon as PNG files for the web page and its manifest:
//   roadblocks-icons OUT_DIR   writes OUT_DIR/icon-180.png, icon-192.png and icon-512.png
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "content/art/app_icon.h"

namespace {
constexpr int kSizes[] = {180, 192, 512};

bool WriteIcon(const std::filesystem::path& path, int size) {
    content::art::Raster raster(size, size);
    content::art::paint::AppIcon(raster);
    std::vector<std::uint8_t> rgba = raster.Bytes();
    // The raster keeps its rows from the bottom up; image files start at the top.
    std::size_t stride = static_cast<std::size_t>(size) * 4;
    return stbi_write_png(path.string().c_str(), size, size, 4, rgba.data() + stride * static_cast<std::size_t>(size - 1),
                          -static_cast<int>(stride)) != 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: roadblocks-icons OUT_DIR\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "roadblocks-icons: cannot make %s: %s\n", out.string().c_str(), error.message().c_str());
        return 1;
    }
    for (int size : kSizes) {
        std::filesystem::path file = out / ("icon-" + std::to_string(size) + ".png");
        if (!WriteIcon(file, size)) {
            std::fprintf(stderr, "roadblocks-icons: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
