#pragma once
// A low, faceted boulder standing on its origin: the rock decoration and the stones of the
// land around the board.
#include "platform/render/mesh.h"

namespace content::art {

// About `radius` across and `height` tall; `sides` (>= 5) sets how many facets go round it.
engine::Mesh FacetedRock(float radius, float height, int sides);

}  // namespace content::art
