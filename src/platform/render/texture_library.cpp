#include "platform/render/texture_library.h"

#include <stdexcept>

namespace engine {

void TextureLibrary::Add(const std::string& id, int width, int height, std::vector<std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture '" + id + "' has no size");
    // Sizes are multiplied in 64 bits so a huge width × height cannot wrap around.
    auto expected = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4u;
    if (pixels.size() != expected)
        throw std::invalid_argument("texture '" + id + "' needs " + std::to_string(expected) + " bytes, got " +
                                    std::to_string(pixels.size()));
    Texture& t = textures_[id];
    t.width = width;
    t.height = height;
    t.pixels = std::move(pixels);
    ++t.version;
}

const Texture* TextureLibrary::Find(std::string_view id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

}  // namespace engine
