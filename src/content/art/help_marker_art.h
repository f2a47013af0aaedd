#pragma once
// The tutorial's marker: an arrow hovering over the block to move, pointing down at it.
#include <memory>

#include "platform/render/mesh.h"

namespace content::art {

std::shared_ptr<const engine::Mesh> HelpMarkerMesh();

}  // namespace content::art
