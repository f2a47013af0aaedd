#pragma once
// The collectable star that stands on road blocks: a faceted golden star upright in its x-y
// plane, its middle 0.3 above its origin, so a spin about y shows it from every side.
#include <memory>

#include "platform/render/mesh.h"

namespace content::art {

inline constexpr float kStarCenterHeight = 0.3f;

std::shared_ptr<const engine::Mesh> StarMesh();

}  // namespace content::art
