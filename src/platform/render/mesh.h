#pragma once
// Triangle mesh data as a drawing device uploads it: one entry per vertex in each attribute
// array, three indices per triangle, counter-clockwise when seen from the front.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/vec.h"

namespace engine {

struct Mesh {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    // Every attribute has one entry per vertex, the indices form whole triangles and none
    // points past the last vertex: what a device needs before it uploads the arrays.
    bool IsConsistent() const;
};

}  // namespace engine
