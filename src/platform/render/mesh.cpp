/*
 * Checks a mesh in linear time, comparing array lengths before it scans the indices; an empty mesh
 * passes.
 */
#include "platform/render/mesh.h"

#include <algorithm>

namespace engine {

bool Mesh::IsConsistent() const {
    std::size_t n = positions.size();
    if (normals.size() != n || uvs.size() != n || colors.size() != n) return false;
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i < n; });
}

}  // namespace engine
