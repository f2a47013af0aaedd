#pragma once
// Flat-shaded triangles written straight into a mesh, for shapes the mesh builder has no part
// for (faceted stars and rocks, road arcs).
#include <vector>

#include "platform/core/vec.h"
#include "platform/render/mesh.h"

namespace content::art {

// One triangle with its own vertices and the normal of its plane; a, b, c counter-clockwise
// seen from the front.
void AddFacet(engine::Mesh& mesh, engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Color color);

// A triangle like AddFacet, wound so that it faces the side `towards` points to.
void AddFacetFacing(engine::Mesh& mesh, engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 towards,
                    engine::Color color);

// The flat strip between two polylines of the same length, facing up (+y).
void AddStrip(engine::Mesh& mesh, const std::vector<engine::Vec3>& one, const std::vector<engine::Vec3>& other,
              engine::Color color);

// Points of an arc in the x-z plane around `center`, from `fromDegrees` to `toDegrees`, where
// 0 degrees points along +x and 90 along +z.
std::vector<engine::Vec3> ArcPoints(engine::Vec3 center, float radius, float fromDegrees, float toDegrees,
                                    int segments);

}  // namespace content::art
