#include "content/art/gate_art.h"

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace content::art {

using engine::MeshBuilder;
using engine::Vec3;

namespace {

constexpr float kPostHeight = 0.42f;
constexpr float kPostWidth = 0.07f;
constexpr float kArmHeight = 0.33f;
constexpr float kArmThickness = 0.045f;
constexpr int kStripes = 7;
// The arm hangs this far in front of the posts, so it swings up past the left one.
constexpr float kArmDepth = 0.08f;

engine::Mesh MakePosts() {
    MeshBuilder b;
    for (float side : {-1.0f, 1.0f}) {
        float x = side * kGateSpan / 2;
        b.SetColor(palette::kStoneDark).SetTransform({x, 0.02f, 0}).AddBox({0.14f, 0.04f, 0.14f});
        b.SetColor(palette::kLaneWhite)
            .SetTransform({x, kPostHeight / 2, 0})
            .AddBox({kPostWidth, kPostHeight, kPostWidth});
        b.SetColor(palette::kSignalRed).SetTransform({x, kPostHeight + 0.015f, 0}).AddBox({0.09f, 0.03f, 0.09f});
    }
    // The hinge housing with its warning lamp.
    float left = -kGateSpan / 2;
    b.SetColor(palette::kLaneYellow).SetTransform({left, kArmHeight, 0}).AddBox({0.12f, 0.16f, 0.1f});
    b.SetColor(palette::kSafetyOrange).SetTransform({left, kPostHeight + 0.05f, 0}).AddSphere(0.03f, 4, 8);
    // A catch on the right post that the closed arm rests in.
    b.SetColor(palette::kCharcoal).SetTransform({kGateSpan / 2, kArmHeight - 0.035f, kArmDepth / 2});
    b.AddBox({0.05f, 0.025f, kArmDepth + 0.05f});
    return b.mesh();
}

engine::Mesh MakeArm() {
    MeshBuilder b;
    float length = kGateSpan;
    float stripe = length / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        b.SetColor(i % 2 ? palette::kLaneWhite : palette::kSignalRed);
        b.SetTransform({stripe * (static_cast<float>(i) + 0.5f), 0, 0}).AddBox({stripe, kArmThickness, kArmThickness});
    }
    // The axle back into the hinge housing.
    b.SetColor(palette::kCharcoal)
        .SetTransform({0, 0, -0.04f}, engine::Quat::Euler(90, 0, 0))
        .AddCylinder(0.03f, 0.08f, 10);
    return b.mesh();
}

}  // namespace

std::shared_ptr<const engine::Mesh> GatePostsMesh() {
    static const auto mesh = std::make_shared<const engine::Mesh>(MakePosts());
    return mesh;
}

std::shared_ptr<const engine::Mesh> GateArmMesh() {
    static const auto mesh = std::make_shared<const engine::Mesh>(MakeArm());
    return mesh;
}

Vec3 GateArmPivot() {
    return {-kGateSpan / 2, kArmHeight, kArmDepth};
}

}  // namespace content::art
