/*
 * Builds a roadless block as one mesh. GroundBlock picks a kind, lays the two-layer body with
 * AddLayeredBody and then adds that kind's details to the same builder. The surface is at y = 0,
 * with the body below it and details rising above.
 */
#include "content/art/ground_art.h"

#include "content/art/block_art.h"
#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace content::art {

using engine::Color;
using engine::MeshBuilder;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kTopLayer = 0.08f;

// Spots near the corners, away from the middle where a decoration stands.
constexpr Vec3 kDetailSpots[] = {{-0.33f, 0, 0.31f}, {0.3f, 0, -0.34f}, {0.36f, 0, 0.27f}, {-0.28f, 0, -0.3f}};

void AddLayeredBody(MeshBuilder& b, Color top) {
    float soil = kBlockDepth - kTopLayer;
    // The soil fills the space from the block's bottom up to -0.08 and the top layer the rest up
    // to 0, so the boxes meet without overlapping.
    b.SetColor(palette::kSoil).SetTransform({0, -kTopLayer - soil / 2, 0}).AddBox({kBlockSize, soil, kBlockSize});
    b.SetColor(top).SetTransform({0, -kTopLayer / 2, 0}).AddBox({kBlockSize, kTopLayer, kBlockSize});
}

void AddGrassTufts(MeshBuilder& b) {
    b.SetColor(palette::kGrassDark);
    // Lifted by half the cone's height to stand on the surface.
    for (Vec3 spot : kDetailSpots) b.SetTransform(spot + Vec3{0, 0.04f, 0}).AddCone(0.04f, 0.08f, 5);
}

void AddSandRipples(MeshBuilder& b) {
    b.SetColor(palette::kSandDark);
    for (float z : {-0.25f, 0.0f, 0.25f}) {
        b.SetTransform({0.05f, 0.006f, z}, Quat::Euler(0, 8, 0)).AddBox({0.7f, 0.012f, 0.04f});
    }
    // Flattened to a half height of 0.021 but raised just 0.015, so the stone sits partly sunk in
    // the sand.
    b.SetColor(palette::kStone).SetTransform(kDetailSpots[0] + Vec3{0, 0.015f, 0}, Quat::Identity(), {1, 0.6f, 1.3f});
    b.AddSphere(0.035f, 3, 6);
}

void AddSnowLumps(MeshBuilder& b) {
    b.SetColor(palette::kSnowShade);
    for (int i = 0; i < 2; ++i) {
        // Centred on the surface, so half of each lump shows. The lumps take spots 1 and 2, and
        // the ice patch takes spot 3.
        b.SetTransform(kDetailSpots[i + 1], Quat::Identity(), {1.4f, 0.5f, 1.0f}).AddSphere(0.07f, 3, 8);
    }
    b.SetColor(palette::kIce).SetTransform(kDetailSpots[3] + Vec3{0, 0.004f, 0}).AddCylinder(0.09f, 0.008f, 8);
}

}  // namespace

engine::Mesh GroundBlock(GroundKind kind) {
    MeshBuilder b;
    // There is no default, so a new kind needs its own case; without one the mesh comes back
    // empty.
    switch (kind) {
        case GroundKind::grass:
            AddLayeredBody(b, palette::kGrass);
            AddGrassTufts(b);
            break;
        case GroundKind::sand:
            AddLayeredBody(b, palette::kSand);
            AddSandRipples(b);
            break;
        case GroundKind::snow:
            AddLayeredBody(b, palette::kSnow);
            AddSnowLumps(b);
            break;
    }
    return b.mesh();
}

}  // namespace content::art
