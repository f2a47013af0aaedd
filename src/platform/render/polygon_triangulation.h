#pragma once
// Splits a simple polygon (convex or not, not crossing itself) into triangles.
#include <cstdint>
#include <vector>

#include "platform/core/vec.h"

namespace engine {

// Twice the signed area: positive when the corners run counter-clockwise (x right, y up).
float TwiceSignedArea(const std::vector<Vec2>& polygon);

// Indices into `polygon`, three per triangle, each triangle counter-clockwise whatever the
// polygon's own winding. A polygon of n corners gives n - 2 triangles.
std::vector<std::uint32_t> TriangulatePolygon(const std::vector<Vec2>& polygon);

}  // namespace engine
