#pragma once
// Checks shared by the art tests: what a drawing device needs of a mesh, and where its
// surfaces are.
#include <gtest/gtest.h>

#include <optional>

#include "platform/render/mesh.h"

namespace content::art::testing {

struct Bounds {
    engine::Vec3 min, max;
    engine::Vec3 size() const { return max - min; }
};

Bounds BoundsOf(const engine::Mesh& mesh);

// Indices and attributes agree, there is at least one triangle, normals are unit length, and
// every triangle's winding (counter-clockwise from the front) agrees with its corner normals.
::testing::AssertionResult IsDrawable(const engine::Mesh& mesh);

struct Surface {
    float y;
    engine::Color color;
};
// The highest upward-facing surface above the point (x, z), as a camera above would see it.
std::optional<Surface> TopSurfaceAt(const engine::Mesh& mesh, float x, float z);

// Same corners in the same colours.
bool SameGeometry(const engine::Mesh& a, const engine::Mesh& b);

}  // namespace content::art::testing
