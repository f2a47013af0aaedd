#pragma once
// Builds meshes for procedural art out of simple parts. Each part is placed by the transform
// and painted with the colour set before it, so a car or a tree is a few calls:
//
//   MeshBuilder b;
//   b.SetColor(trunk).SetTransform({0, 0.5f, 0}).AddCylinder(0.1f, 1, 8);
//   b.SetColor(leaves).SetTransform({0, 1.5f, 0}).AddCone(0.5f, 1, 12);
//
// Every part is centred on its local origin; round parts stand along the y axis. Faces are
// counter-clockwise seen from outside, also under a mirroring (negative) scale.
#include <memory>
#include <vector>

#include "platform/core/vec.h"
#include "platform/render/mesh.h"

namespace engine {

class MeshBuilder {
public:
    // Placement of the parts added from now on: scale, then rotation, then translation.
    MeshBuilder& SetTransform(Vec3 position, Quat rotation = Quat::Identity(), Vec3 scale = Vec3::One());
    MeshBuilder& ResetTransform() { return SetTransform(Vec3::Zero()); }
    MeshBuilder& SetColor(Color color);

    MeshBuilder& AddBox(Vec3 size);
    // A flat rectangle in the x-z plane facing up (+y).
    MeshBuilder& AddQuad(Vec2 size);
    // Flat sides (a hexagonal nut, a square pillar); `sides` >= 3.
    MeshBuilder& AddPrism(float radius, float height, int sides);
    // Smooth sides; `segments` >= 3.
    MeshBuilder& AddCylinder(float radius, float height, int segments);
    // Base at -height/2, tip at +height/2; `segments` >= 3.
    MeshBuilder& AddCone(float radius, float height, int segments);
    // `rings` >= 2 bands from pole to pole, `segments` >= 3 around.
    MeshBuilder& AddSphere(float radius, int rings, int segments);
    // A flat polygon given by its corners (x, z) in either winding, convex or not but not
    // crossing itself, raised into a solid of `height` along y.
    MeshBuilder& AddExtrusion(const std::vector<Vec2>& outline, float height);
    // Another mesh under the current transform. Its own vertex colours are kept.
    MeshBuilder& AddMesh(const Mesh& mesh);

    const Mesh& mesh() const { return mesh_; }
    std::shared_ptr<const Mesh> Share() const { return std::make_shared<const Mesh>(mesh_); }

private:
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A rectangle centre ± u ± v; u × v must point along `normal`.
    void AddFace(Vec3 center, Vec3 u, Vec3 v, Vec3 normal);
    void AddDisc(float radius, float y, int segments, bool facingUp);
    // Top and bottom of an upright round part.
    void AddCaps(float radius, float halfHeight, int segments);

    Mesh mesh_;
    Vec3 position_{};
    Quat rotation_{};
    Vec3 scale_ = Vec3::One();
    bool mirrored_ = false;
    Color color_;
};

}  // namespace engine
