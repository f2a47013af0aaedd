/*
 * Builds the square cursor frame once, as two stacked rings of four bars each, and hands the same
 * mesh to every caller.
 */
#include "content/art/cursor_frame_art.h"

#include <vector>

#include "platform/render/mesh_builder.h"

namespace content::art {

std::shared_ptr<const engine::Mesh> CursorFrameMesh() {
    static const auto mesh = [] {
        const engine::Color gold = engine::Color::Hex(0xffd23f);
        const engine::Color rim = engine::Color::Hex(0x3a2a00);
        constexpr float kOuter = 0.54f, kInner = 0.44f;
        engine::MeshBuilder b;
        // Four bars; a dark rim under them keeps the frame readable on pale roads.
        auto frame = [&b](float outer, float inner, float height) {
            auto bar = [&](float x0, float z0, float x1, float z1) {
                b.SetTransform({0, height, 0}).AddExtrusion({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, 0.04f);
            };
            // The first two bars run the full width and own the corners; the other two fit between
            // them, so no faces overlap and flicker.
            bar(-outer, -outer, outer, -inner);
            bar(-outer, inner, outer, outer);
            bar(-outer, -inner, -inner, inner);
            bar(inner, -inner, outer, inner);
        };
        b.SetColor(rim);
        // Wider by 0.03 on both edges and 0.03 lower, so a dark line shows on either side of the
        // gold.
        frame(kOuter + 0.03f, kInner - 0.03f, 0.09f);
        b.SetColor(gold);
        frame(kOuter, kInner, 0.12f);
        return b.Share();
    }();
    return mesh;
}

}  // namespace content::art
