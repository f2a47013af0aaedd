#pragma once
// Cuts a mesh at a level plane: what lies under a floor that is not drawn (a mound half sunk
// into land shown as the camera's background) must not show through it.
#include "platform/render/mesh.h"

namespace engine {

// The part of `mesh` at or above height `y`: triangles wholly above kept as they are, those
// wholly below dropped, and those across cut along the plane, their new corners taking every
// attribute from the edge they lie on (normals made unit again). The cut leaves the mesh open
// along the plane.
Mesh ClipBelow(const Mesh& mesh, float y);

}  // namespace engine
