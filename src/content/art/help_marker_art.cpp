#include "content/art/help_marker_art.h"

#include "platform/render/mesh_builder.h"

namespace content::art {

std::shared_ptr<const engine::Mesh> HelpMarkerMesh() {
    static const auto mesh = [] {
        const engine::Color orange = engine::Color::Hex(0xff8a1f);
        // It hovers high enough that, seen by the tilted camera, it stands above the tutorial's
        // arrow on the block whichever way that points, rather than over it.
        constexpr float kLift = 0.7f;
        engine::MeshBuilder b;
        b.SetColor(orange).SetTransform({0, 1.05f + kLift, 0}).AddCylinder(0.08f, 0.5f, 12);
        // The cone's tip points down at the block.
        b.SetTransform({0, 0.65f + kLift, 0}, engine::Quat::Euler(180, 0, 0)).AddCone(0.2f, 0.3f, 16);
        return b.Share();
    }();
    return mesh;
}

}  // namespace content::art
