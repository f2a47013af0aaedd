#pragma once
// How a mesh is coloured. Renderers hold materials through shared pointers, so several of them
// can share one: scrolling a shared material's texture offset moves all of them.
#include <string>

#include "platform/core/vec.h"

namespace engine {

struct Material {
    Color color;
    // Id in the TextureLibrary; empty for an untextured material.
    std::string texture;
    // Added to the mesh's texture coordinates after scaling; textures repeat, so an offset
    // that grows without bound scrolls seamlessly.
    Vec2 mainTextureOffset;
    Vec2 textureScale{1, 1};
    bool unlit = false;
    bool transparent = false;
};

}  // namespace engine
