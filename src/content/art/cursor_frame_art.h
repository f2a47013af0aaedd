#pragma once
// The keyboard's cursor on the board: a flat gold frame around one cell, lying a little above
// the road like the tutorial's arrow.
#include <memory>

#include "platform/render/mesh.h"

namespace content::art {

// Centred on the cell's middle.
std::shared_ptr<const engine::Mesh> CursorFrameMesh();

}  // namespace content::art
