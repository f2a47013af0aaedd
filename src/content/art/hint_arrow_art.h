#pragma once
// The tutorial's hint: a flat arrow lying over the block to move, pointing the way it slides.
#include <memory>

#include "platform/render/mesh.h"

namespace content::art {

// Points along +z (forward), centred on the block's middle, a little above road level.
std::shared_ptr<const engine::Mesh> HintArrowMesh();

}  // namespace content::art
