#pragma once
// The collectable star that stands on road blocks: a faceted golden star, its middle 0.3 above
// its origin, leaning back so that its face looks up at a camera above the board, its points
// running up and away along +z. Both faces are drawn, so a spin about y keeps it in view.
#include <memory>

#include "platform/render/mesh.h"

namespace content::art {

inline constexpr float kStarCenterHeight = 0.3f;
// How far the star leans back from standing upright.
inline constexpr float kStarLeanDegrees = 65.0f;

std::shared_ptr<const engine::Mesh> StarMesh();

}  // namespace content::art
