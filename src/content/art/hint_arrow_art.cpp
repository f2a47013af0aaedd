/*
 * Builds the flat hint arrow from one outline, extruded twice, on first call and shares that mesh
 * afterwards.
 */
#include "content/art/hint_arrow_art.h"

#include <vector>

#include "platform/render/mesh_builder.h"

namespace content::art {

std::shared_ptr<const engine::Mesh> HintArrowMesh() {
    static const auto mesh = [] {
        const engine::Color orange = engine::Color::Hex(0xff8a1f);
        const engine::Color white = engine::Color::Hex(0xfff4e0);
        // Shaft and head, tip forward; the white rim drawn under it keeps it readable on roads.
        const std::vector<engine::Vec2> arrow = {{-0.12f, -0.42f}, {0.12f, -0.42f}, {0.12f, 0.05f}, {0.3f, 0.05f},
                                                 {0, 0.45f},      {-0.3f, 0.05f},  {-0.12f, 0.05f}};
        std::vector<engine::Vec2> rim;
        // Scaling about the origin widens the outline on every side: the tip moves from 0.45 to
        // 0.504 and the head's corners from 0.3 to 0.354.
        for (auto p : arrow) rim.push_back({p.x * 1.18f, p.y * 1.12f});
        engine::MeshBuilder b;
        b.SetColor(white).SetTransform({0, 0.08f, 0}).AddExtrusion(rim, 0.04f);
        // Set 0.03 higher than the rim, so the orange covers the white except at the border.
        b.SetColor(orange).SetTransform({0, 0.11f, 0}).AddExtrusion(arrow, 0.04f);
        return b.Share();
    }();
    return mesh;
}

}  // namespace content::art
