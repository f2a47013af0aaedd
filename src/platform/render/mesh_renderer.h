#pragma once
// Draws a mesh with a material at its object's world transform. Copies of a template share the
// template's mesh and material.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {

class MeshRenderer final : public Copyable<MeshRenderer> {
public:
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
};

}  // namespace engine
