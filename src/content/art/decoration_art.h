#pragma once
// Meshes of the decorations that stand on ground blocks, one per decoration name of the tile
// catalogue.
#include <memory>
#include <string_view>

#include "platform/render/mesh.h"

namespace content::art {

// A level places a decoration this far above its block's road level. Each decoration's mesh
// reaches down by the same amount, so it stands on the block instead of floating above it.
inline constexpr float kDecorationLift = 0.15f;

// An unknown name gives a small magenta cube.
std::shared_ptr<const engine::Mesh> DecorationMesh(std::string_view name);

}  // namespace content::art
