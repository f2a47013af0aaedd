#pragma once
// Meshes by name, each made on first use and then shared: every block of a template draws the
// same mesh, and the device uploads it once. Names the catalogue does not know all share one
// "missing" mesh.
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "platform/render/mesh.h"

namespace content::art {

using MeshMaker = engine::Mesh (*)();

struct NamedMesh {
    std::string_view name;
    MeshMaker make;
};

class MeshCatalogue {
public:
    MeshCatalogue(std::span<const NamedMesh> makers, MeshMaker missing) : makers_(makers), missing_(missing) {}

    std::shared_ptr<const engine::Mesh> Get(std::string_view name);

private:
    std::span<const NamedMesh> makers_;
    MeshMaker missing_;
    std::map<std::string_view, std::shared_ptr<const engine::Mesh>> made_;
    std::shared_ptr<const engine::Mesh> missingMesh_;
};

}  // namespace content::art
