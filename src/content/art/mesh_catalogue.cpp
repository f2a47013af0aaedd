#include "content/art/mesh_catalogue.h"

namespace content::art {

std::shared_ptr<const engine::Mesh> MeshCatalogue::Get(std::string_view name) {
    for (const NamedMesh& entry : makers_) {
        if (entry.name != name) continue;
        // Keyed by the table's own name, which outlives the caller's string.
        auto& mesh = made_[entry.name];
        if (!mesh) mesh = std::make_shared<const engine::Mesh>(entry.make());
        return mesh;
    }
    if (!missingMesh_) missingMesh_ = std::make_shared<const engine::Mesh>(missing_());
    return missingMesh_;
}

}  // namespace content::art
