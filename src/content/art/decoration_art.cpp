/*
 * Builds the decoration meshes from coloured primitives and hands them out by name. Each maker
 * fills a fresh MeshBuilder, where a colour or transform applies to the parts added after it, and
 * returns the finished mesh. kMakers ties names to makers, and DecorationMesh looks a name up
 * through one catalogue that runs a maker on first request and shares the result from then on. The
 * block's top lies at kGround, below the origin, so parts that touch the block are placed relative
 * to it.
 */
#include "content/art/decoration_art.h"

#include <array>

#include "content/art/mesh_catalogue.h"
#include "content/art/palette.h"
#include "content/art/rock_art.h"
#include "platform/render/mesh_builder.h"

namespace content::art {

using engine::Mesh;
using engine::MeshBuilder;
using engine::Quat;
using engine::Vec3;

namespace {

// The block's top, in the decoration's own frame.
constexpr float kGround = -kDecorationLift;

// A cylinder standing on the block's top, `height` tall, with its axis at (x, z).
void AddPost(MeshBuilder& b, float x, float z, float radius, float height, int segments) {
    // A cylinder is centred on its transform, hence the lift by half its height: the tree's 0.42
    // trunk runs from -0.15 to 0.27.
    b.SetTransform({x, kGround + height / 2, z}).AddCylinder(radius, height, segments);
}

Mesh Tree() {
    MeshBuilder b;
    b.SetColor(palette::kBark);
    AddPost(b, 0, 0, 0.05f, 0.42f, 8);
    // The crown's heights count from the origin, not from kGround. Its underside is at 0.12, so it
    // hides the trunk's top at 0.27.
    b.SetColor(palette::kLeaves).SetTransform({0, 0.36f, 0}).AddSphere(0.24f, 5, 9);
    b.SetColor(palette::kLeavesLight).SetTransform({0.1f, 0.46f, 0.08f}).AddSphere(0.14f, 5, 8);
    b.SetTransform({-0.12f, 0.3f, -0.06f}).AddSphere(0.13f, 5, 8);
    return b.mesh();
}

Mesh Bush() {
    MeshBuilder b;
    // Squashed to 0.8, the ball reaches 0.136 down from a centre 0.12 above the block, so it sinks
    // in slightly instead of resting on a point.
    b.SetColor(palette::kLeaves).SetTransform({0, kGround + 0.12f, 0}, Quat::Identity(), {1, 0.8f, 1});
    b.AddSphere(0.17f, 5, 9);
    b.SetColor(palette::kLeavesLight).SetTransform({0.14f, kGround + 0.1f, 0.05f}).AddSphere(0.11f, 4, 8);
    b.SetTransform({-0.13f, kGround + 0.09f, -0.04f}).AddSphere(0.1f, 4, 8);
    // A few berries make it read as a bush rather than a small tree top.
    b.SetColor(palette::kSignalRed);
    for (Vec3 p : {Vec3{0.06f, 0.1f, 0.13f}, Vec3{-0.08f, 0.07f, 0.12f}, Vec3{0.15f, 0.05f, -0.05f}}) {
        b.SetTransform(p + Vec3{0, kGround, 0}).AddSphere(0.022f, 3, 6);
    }
    return b.mesh();
}

Mesh Pine() {
    MeshBuilder b;
    b.SetColor(palette::kBark);
    AddPost(b, 0, 0, 0.045f, 0.25f, 8);
    b.SetColor(palette::kPineNeedles);
    float y = kGround + 0.2f;
    for (float radius : {0.26f, 0.2f, 0.14f}) {
        // Here y is the foot of a tier. Tiers are 0.28 tall but only 0.17 apart, so each covers
        // the tip of the one below.
        b.SetTransform({0, y + 0.14f, 0}).AddCone(radius, 0.28f, 10);
        y += 0.17f;
    }
    return b.mesh();
}

Mesh Rock() {
    Mesh mesh = FacetedRock(0.22f, 0.2f, 7);
    MeshBuilder b;
    b.SetTransform({0, kGround, 0}).AddMesh(mesh);
    // The same mesh at 45 percent size, turned so that the pair does not look like copies.
    b.SetTransform({0.16f, kGround, 0.1f}, Quat::Euler(0, 40, 0), {0.45f, 0.45f, 0.45f}).AddMesh(mesh);
    return b.mesh();
}

Mesh TrafficCone() {
    MeshBuilder b;
    b.SetColor(palette::kCharcoal).SetTransform({0, kGround + 0.015f, 0}).AddBox({0.26f, 0.03f, 0.26f});
    b.SetColor(palette::kSafetyOrange).SetTransform({0, kGround + 0.03f + 0.2f, 0}).AddCone(0.1f, 0.4f, 12);
    // The reflective band sits where the cone is this wide.
    b.SetColor(palette::kWhite).SetTransform({0, kGround + 0.23f, 0}).AddCylinder(0.054f, 0.06f, 12);
    return b.mesh();
}

Mesh Cactus() {
    MeshBuilder b;
    b.SetColor(palette::kCactus);
    AddPost(b, 0, 0, 0.07f, 0.55f, 8);
    b.SetTransform({0, kGround + 0.55f, 0}).AddSphere(0.07f, 3, 8);
    for (float side : {-1.0f, 1.0f}) {
        float x = side * 0.13f, y = kGround + (side > 0 ? 0.3f : 0.22f);
        // Turned to lie along x, this piece runs from 0.02 to 0.14 off the axis, starting inside
        // the trunk and ending inside the upright part of the arm. Changing the arm's x means
        // changing this length too.
        b.SetTransform({side * 0.08f, y, 0}, Quat::Euler(0, 0, 90)).AddCylinder(0.04f, 0.12f, 8);
        b.SetTransform({x, y + 0.08f, 0}).AddCylinder(0.045f, 0.16f, 8);
        b.SetTransform({x, y + 0.16f, 0}).AddSphere(0.045f, 3, 8);
    }
    b.SetColor(palette::kSignalRed).SetTransform({0, kGround + 0.63f, 0}).AddSphere(0.03f, 3, 6);
    return b.mesh();
}

Mesh Snowman() {
    MeshBuilder b;
    b.SetColor(palette::kSnow);
    // Each ball overlaps the next: the lowest tops out at 0.32 while the middle one starts at
    // 0.27.
    b.SetTransform({0, kGround + 0.15f, 0}).AddSphere(0.17f, 5, 9);
    b.SetTransform({0, kGround + 0.39f, 0}).AddSphere(0.12f, 5, 10);
    b.SetTransform({0, kGround + 0.56f, 0}).AddSphere(0.085f, 5, 8);
    // The quarter turn about x points the cone along +z, the side that also carries the eyes and
    // buttons. Its base stays buried in the head.
    b.SetColor(palette::kSafetyOrange).SetTransform({0, kGround + 0.56f, 0.11f}, Quat::Euler(90, 0, 0));
    b.AddCone(0.02f, 0.08f, 6);
    b.SetColor(palette::kCharcoal);
    for (float x : {-0.03f, 0.03f}) b.SetTransform({x, kGround + 0.59f, 0.075f}).AddSphere(0.012f, 3, 5);
    for (float y : {0.33f, 0.4f, 0.47f}) b.SetTransform({0, kGround + y, 0.115f}).AddSphere(0.014f, 3, 5);
    b.SetTransform({0, kGround + 0.64f, 0}).AddCylinder(0.09f, 0.015f, 10);
    b.SetTransform({0, kGround + 0.69f, 0}).AddCylinder(0.06f, 0.09f, 10);
    b.SetColor(palette::kSignalRed).SetTransform({0, kGround + 0.49f, 0}).AddCylinder(0.09f, 0.03f, 10);
    return b.mesh();
}

Mesh MissingDecoration() {
    MeshBuilder b;
    b.SetColor(palette::kMissing).SetTransform({0, kGround + 0.15f, 0}).AddBox({0.3f, 0.3f, 0.3f});
    return b.mesh();
}

// The count must match the entries. One too high would leave an entry with an empty name and a
// null maker, which a lookup of an empty name would then call.
constexpr std::array<NamedMesh, 7> kMakers = {{
    {"tree", Tree},
    {"bush", Bush},
    {"pine", Pine},
    {"rock", Rock},
    {"cone", TrafficCone},
    {"cactus", Cactus},
    {"snowman", Snowman},
}};

}  // namespace

std::shared_ptr<const Mesh> DecorationMesh(std::string_view name) {
    // Lives for the whole run, so a mesh is built once however many blocks ask for it.
    static MeshCatalogue catalogue(kMakers, MissingDecoration);
    return catalogue.Get(name);
}

}  // namespace content::art
