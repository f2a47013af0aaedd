#pragma once
// The pictures the game makes at start-up (procedural art): RGBA8 images by string id. Image
// widgets name their sprite by id and materials their texture. Each image carries a version
// that grows whenever it is replaced, so a drawing device knows when to upload it again.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/engine_system.h"

namespace engine {

struct Texture {
    int width = 0;
    int height = 0;
    // width × height × 4 bytes (red, green, blue, alpha), rows from the bottom up so that
    // texture coordinate (0, 0) is the first pixel.
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;

    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f; }
};

class TextureLibrary : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    // Adds or replaces the image `id`. Throws std::invalid_argument when the size is not
    // positive or the pixel count does not match it.
    void Add(const std::string& id, int width, int height, std::vector<std::uint8_t> pixels);
    // Null when there is no image of that id.
    const Texture* Find(std::string_view id) const;
    std::size_t size() const { return textures_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Texture, Hash, std::equal_to<>> textures_;
};

}  // namespace engine
