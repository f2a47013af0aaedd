/*
 * Appends flat-shaded triangles to a mesh. ArcPoints produces polylines, AddStrip joins two of
 * them into triangles, AddFacetFacing settles the winding and AddFacet writes the vertices.
 * Existing mesh content is kept.
 */
#include "content/art/facets.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace content::art {

using engine::Color;
using engine::Mesh;
using engine::Vec3;

void AddFacet(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Color color) {
    Vec3 normal = engine::Cross(b - a, c - a).Normalized();
    // Must be read before the corners are pushed, as the new indices count from here.
    auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (Vec3 p : {a, b, c}) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back({p.x, p.z});
        mesh.colors.push_back(color);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

void AddFacetFacing(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 towards, Color color) {
    // A negative dot product means the front faces away, and swapping two corners flips it. Zero
    // leaves the order alone.
    if (engine::Dot(engine::Cross(b - a, c - a), towards) < 0) std::swap(b, c);
    AddFacet(mesh, a, b, c, color);
}

void AddStrip(Mesh& mesh, const std::vector<Vec3>& one, const std::vector<Vec3>& other, Color color) {
    // Stops at the shorter polyline; fewer than two points add nothing.
    for (std::size_t i = 0; i + 1 < one.size() && i + 1 < other.size(); ++i) {
        AddFacetFacing(mesh, one[i], one[i + 1], other[i + 1], Vec3::Up(), color);
        AddFacetFacing(mesh, one[i], other[i + 1], other[i], Vec3::Up(), color);
    }
}

std::vector<Vec3> ArcPoints(Vec3 center, float radius, float fromDegrees, float toDegrees, int segments) {
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        // Needs at least one segment, as zero would divide by zero. From 0 to 90 degrees, two
        // segments give points at 0, 45 and 90.
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float a = (fromDegrees + (toDegrees - fromDegrees) * t) * std::numbers::pi_v<float> / 180.0f;
        points.push_back(center + Vec3{radius * std::cos(a), 0, radius * std::sin(a)});
    }
    return points;
}

}  // namespace content::art
