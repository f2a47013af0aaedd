#pragma once
// The pictures the game makes in code (procedural art): RGBA8 images by string id. Image
// widgets name their sprite by id and materials their texture. Each image carries a version
// that grows whenever it is replaced, so a drawing device knows when to upload it again. An
// image may come as a painter instead of pixels: its size is known at once and it is painted
// the first time something reads its pixels, so pictures that are never drawn (all of them
// on the headless device) cost nothing.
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
    // texture coordinate (0, 0) is the first pixel. Empty until painted in an image that has
    // a painter: read them through Pixels(). Mutable so a first read can paint them.
    mutable std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;
    // Makes `pixels` whenever Pixels() finds none.
    mutable std::function<std::vector<std::uint8_t>()> painter;

    // The pixels, painted first when there is a painter and none are held. Throws
    // std::invalid_argument when the painter makes the wrong number of bytes for the size.
    const std::vector<std::uint8_t>& Pixels() const;
    // Lets go of painted pixels (a drawing device that has its own copy needs them no more);
    // the next read paints them again. Pixels given as they are stay.
    void ReleasePixels() const;

    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f; }
};

class TextureLibrary : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    // Adds or replaces the image `id`. Throws std::invalid_argument when the size is not
    // positive or the pixel count does not match it.
    void Add(const std::string& id, int width, int height, std::vector<std::uint8_t> pixels);
    // Adds or replaces the image `id`, painted by `painter` when first read. Throws
    // std::invalid_argument when the size is not positive.
    void AddPainted(const std::string& id, int width, int height, std::function<std::vector<std::uint8_t>()> painter);
    // Null when there is no image of that id.
    const Texture* Find(std::string_view id) const;
    std::size_t size() const { return textures_.size(); }
    // Every image's id, in order.
    std::vector<std::string> Ids() const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Texture, Hash, std::equal_to<>> textures_;
};

}  // namespace engine
