#pragma once
// The road surface shared by the road blocks and the approach roads outside the board: asphalt
// 0.6 wide with white edge lines and a yellow dashed centre line, between raised pavements.
#include "platform/render/mesh.h"

namespace content::art {

inline constexpr float kRoadWidth = 0.6f;
// Height of the pavement kerbs above the asphalt.
inline constexpr float kKerbHeight = 0.03f;

// A straight piece along z, centred on its origin, with the block body below it.
engine::Mesh StraightRoad(float length);
// A quarter-circle piece on a 1 x 1 block joining its forward (+z) and right (+x) sides.
engine::Mesh CurveRoad();

}  // namespace content::art
