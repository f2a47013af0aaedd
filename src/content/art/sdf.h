#pragma once
// Signed distance shapes for the sprite painter, in unit coordinates (see raster.h). Every
// shape here is a distance bound (it never overstates the distance to its edge), which the
// painter relies on to skip empty tiles.
#include <vector>

#include "content/art/raster.h"

namespace content::art::sdf {

using engine::Vec2;

Sdf Circle(Vec2 center, float radius);
// An ellipse, squashed from a circle; its distance is scaled by the smaller radius so it
// stays a bound.
Sdf Ellipse(Vec2 center, Vec2 radii);
Sdf RoundedBox(Vec2 center, Vec2 halfSize, float cornerRadius);
Sdf Box(Vec2 center, Vec2 halfSize);
// A line from a to b, `radius` thick either side, with round ends.
Sdf Capsule(Vec2 a, Vec2 b, float radius);
// Any simple polygon, corners in either order.
Sdf Polygon(std::vector<Vec2> corners);
// Regular star with `points` points, the first straight up.
Sdf Star(Vec2 center, float outer, float inner, int points);

Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf from, Sdf cut);
Sdf Intersect(Sdf a, Sdf b);
// Grows (positive) or shrinks (negative) a shape.
Sdf Offset(Sdf shape, float by);
// The outline of a shape, `thickness` wide, centred on its edge.
Sdf Outline(Sdf shape, float thickness);
// The shape turned by `degrees` (counter-clockwise) about `pivot`.
Sdf Rotate(Sdf shape, Vec2 pivot, float degrees);
// The half-plane on the side of the line through `point` that `normal` points away from.
Sdf HalfPlane(Vec2 point, Vec2 normal);

}  // namespace content::art::sdf
