#pragma once
// The blocks without road: soil under a layer of grass, sand or snow, with a little detail on
// the top so a board of them does not look like flat tiles.
#include "platform/render/mesh.h"

namespace content::art {

enum class GroundKind { grass, sand, snow };

engine::Mesh GroundBlock(GroundKind kind);

}  // namespace content::art
