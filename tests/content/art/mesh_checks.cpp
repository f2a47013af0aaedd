/*
 * Measures meshes on the CPU for the art tests, with no drawing device. TopSurfaceAt and
 * IsDrawable walk the index list three at a time and take a triangle's facing from the cross
 * product of its edges, so both depend on the winding order.
 */
#include "content/art/mesh_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::art::testing {

using engine::Vec3;

Bounds BoundsOf(const engine::Mesh& mesh) {
    constexpr float kBig = std::numeric_limits<float>::max();
    // Starts inside out so that the first vertex sets both corners; a mesh without vertices keeps
    // min above max.
    Bounds b{{kBig, kBig, kBig}, {-kBig, -kBig, -kBig}};
    for (Vec3 p : mesh.positions) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

::testing::AssertionResult IsDrawable(const engine::Mesh& mesh) {
    // Comes first because the loops below index positions and normals with no bounds checks of
    // their own.
    if (!mesh.IsConsistent()) return ::testing::AssertionFailure() << "attributes and indices disagree";
    if (mesh.triangleCount() == 0) return ::testing::AssertionFailure() << "no triangles";
    for (std::size_t i = 0; i < mesh.normals.size(); ++i) {
        if (std::abs(mesh.normals[i].Length() - 1) > 1e-3f)
            return ::testing::AssertionFailure() << "normal " << i << " is not unit length";
    }
    for (std::size_t k = 0; k < mesh.indices.size(); k += 3) {
        auto i0 = mesh.indices[k], i1 = mesh.indices[k + 1], i2 = mesh.indices[k + 2];
        Vec3 a = mesh.positions[i0], b = mesh.positions[i1], c = mesh.positions[i2];
        Vec3 face = engine::Cross(b - a, c - a);
        // Slivers have no reliable direction of their own.
        if (face.Length() < 1e-7f) continue;
        // Summing the corner normals lets a smooth-shaded corner lean away from the face, as long
        // as the three together point to its front.
        Vec3 stored = mesh.normals[i0] + mesh.normals[i1] + mesh.normals[i2];
        if (engine::Dot(face, stored) <= 0)
            return ::testing::AssertionFailure() << "triangle " << k / 3 << " winds against its normals at (" << a.x
                                                 << ", " << a.y << ", " << a.z << ")";
    }
    return ::testing::AssertionSuccess();
}

std::optional<Surface> TopSurfaceAt(const engine::Mesh& mesh, float x, float z) {
    std::optional<Surface> best;
    for (std::size_t k = 0; k < mesh.indices.size(); k += 3) {
        auto i0 = mesh.indices[k], i1 = mesh.indices[k + 1], i2 = mesh.indices[k + 2];
        Vec3 a = mesh.positions[i0], b = mesh.positions[i1], c = mesh.positions[i2];
        Vec3 n = engine::Cross(b - a, c - a);
        // Skips undersides and upright walls, which a camera above would not see as a top.
        if (n.y <= 1e-9f) continue;
        // Barycentric coordinates of (x, z) in the triangle's shadow on the ground.
        float det = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (std::abs(det) < 1e-12f) continue;
        // u and v are the weights of b and c. With a = (0, 0), b = (0, 1), c = (1, 0) in x and z,
        // det is -1 and the point (0.25, 0.25) gives u = v = 0.25.
        float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / det;
        float v = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / det;
        if (u < 0 || v < 0 || u + v > 1) continue;
        float y = a.y + u * (b.y - a.y) + v * (c.y - a.y);
        // On equal heights the earlier triangle wins. The colour is the first corner's, not a
        // blend, so it is exact only for triangles of one colour.
        if (!best || y > best->y) best = Surface{y, mesh.colors[i0]};
    }
    return best;
}

// Exact and order-sensitive: the same shape with its vertices listed differently counts as
// different, while normals are not compared.
bool SameGeometry(const engine::Mesh& a, const engine::Mesh& b) {
    return a.positions == b.positions && a.colors == b.colors && a.indices == b.indices;
}

}  // namespace content::art::testing
