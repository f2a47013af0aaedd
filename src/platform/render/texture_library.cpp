/*
 * Keeps images by string id, with their pixels either given up front or painted on demand. Both
 * ways of adding replace an entry in place and raise its version. Pixels() runs the painter while
 * no pixels are held, and ReleasePixels() empties them again, so one image may be painted more
 * than once.
 */
#include "platform/render/texture_library.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

void CheckSize(const std::string& id, int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture '" + id + "' has no size");
}

// A 2 × 3 image needs 2 * 3 * 4 = 24 bytes; more or fewer throws.
void CheckBytes(const std::string& id, int width, int height, const std::vector<std::uint8_t>& pixels) {
    // Sizes are multiplied in 64 bits so a huge width × height cannot wrap around.
    auto expected = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4u;
    if (pixels.size() != expected)
        throw std::invalid_argument("texture '" + id + "' needs " + std::to_string(expected) + " bytes, got " +
                                    std::to_string(pixels.size()));
}

}  // namespace

const std::vector<std::uint8_t>& Texture::Pixels() const {
    if (painter && pixels.empty()) {
        // Painted into a local first: if the size check throws, `pixels` stays empty and the next
        // read tries again.
        std::vector<std::uint8_t> painted = painter();
        CheckBytes("painted", width, height, painted);
        pixels = std::move(painted);
    }
    return pixels;
}

void Texture::ReleasePixels() const {
    if (!painter) return;
    pixels.clear();
    pixels.shrink_to_fit();
}

void TextureLibrary::Add(const std::string& id, int width, int height, std::vector<std::uint8_t> pixels) {
    // Both checks come before textures_[id], which creates a missing entry, so a throw here leaves
    // the library unchanged.
    CheckSize(id, width, height);
    CheckBytes(id, width, height, pixels);
    Texture& t = textures_[id];
    t.width = width;
    t.height = height;
    t.pixels = std::move(pixels);
    // Without a painter ReleasePixels() does nothing, so pixels that cannot be made again are
    // kept.
    t.painter = nullptr;
    ++t.version;
}

void TextureLibrary::AddPainted(const std::string& id, int width, int height,
                                std::function<std::vector<std::uint8_t>()> painter) {
    CheckSize(id, width, height);
    Texture& t = textures_[id];
    t.width = width;
    t.height = height;
    // Old pixels must go, or Pixels() would return them instead of calling the new painter.
    t.pixels.clear();
    t.pixels.shrink_to_fit();
    t.painter = std::move(painter);
    ++t.version;
}

const Texture* TextureLibrary::Find(std::string_view id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

std::vector<std::string> TextureLibrary::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(textures_.size());
    for (const auto& [id, texture] : textures_) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace engine
