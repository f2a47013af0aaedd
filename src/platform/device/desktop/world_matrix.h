#pragma once
// An object's placement in the world as a matrix, composed from the local transforms of its
// parents, so a scaled and turned parent places its children exactly.
#include "platform/core/scene_object.h"
#include "platform/render/mat4.h"

namespace engine {

Mat4 WorldMatrix(const SceneObject& object);
// For normals: the inverse transpose of the matrix's turn and scale (identity when singular).
Mat4 NormalMatrix(const Mat4& world);
// True when the matrix turns space inside out (an odd number of negative scales), which
// reverses the winding of everything it places.
bool Mirrors(const Mat4& world);

}  // namespace engine
