#pragma once
// Meshes of the board's blocks, one per template name of the tile catalogue. A block's origin
// is at road level, its top; the body reaches 0.5 down and covers 1.0 x 1.0, leaving a groove
// to the neighbouring cells 1.1 apart. Meshes are made once and shared by every block of the
// same template.
#include <memory>
#include <string_view>

#include "platform/render/mesh.h"

namespace content::art {

// Depth of a block's body below road level.
inline constexpr float kBlockDepth = 0.5f;
// Width and length of a block's top.
inline constexpr float kBlockSize = 1.0f;

// An unknown name gives a plain magenta block, so a level naming a template we do not draw
// shows the mistake instead of a hole.
std::shared_ptr<const engine::Mesh> BlockMesh(std::string_view templateName);

}  // namespace content::art
