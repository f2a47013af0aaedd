#include "content/art/star_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/art/facets.h"
#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace content::art {

using engine::Vec3;

namespace {

constexpr int kPoints = 5;
constexpr float kOuterRadius = 0.21f;
constexpr float kInnerRadius = 0.093f;
// How far the middle bulges out in front and behind.
constexpr float kBulge = 0.055f;
// The rim has some thickness too, so the star never looks like paper edge-on.
constexpr float kRim = 0.012f;

// Upright in the x-y plane around the origin.
engine::Mesh UprightStar() {
    Vec3 center{0, 0, 0};
    std::vector<Vec3> outline;
    for (int i = 0; i < 2 * kPoints; ++i) {
        // Point 0 straight up.
        float a = std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
        float r = i % 2 == 0 ? kOuterRadius : kInnerRadius;
        outline.push_back(center + Vec3{r * std::cos(a), r * std::sin(a), 0});
    }
    engine::Mesh mesh;
    Vec3 rim{0, 0, kRim};
    for (float side : {1.0f, -1.0f}) {
        Vec3 apex = center + Vec3{0, 0, side * kBulge};
        for (std::size_t i = 0; i < outline.size(); ++i) {
            Vec3 a = outline[i] + rim * side, b = outline[(i + 1) % outline.size()] + rim * side;
            // Facets running out to a point catch the light, those running in lie in shade.
            engine::Color shade = i % 2 == 0 ? palette::kGold : palette::kGoldDeep;
            AddFacetFacing(mesh, apex, a, b, Vec3{0, 0, side}, shade);
        }
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
        Vec3 out = engine::Cross(b - a, Vec3{0, 0, 1});
        if (engine::Dot(out, (a + b) * 0.5f - center) < 0) out = -out;
        AddFacetFacing(mesh, a + rim, b + rim, b - rim, out, palette::kGoldDeep);
        AddFacetFacing(mesh, a + rim, b - rim, a - rim, out, palette::kGoldDeep);
    }
    return mesh;
}

engine::Mesh MakeStar() {
    engine::MeshBuilder b;
    b.SetTransform({0, kStarCenterHeight, 0}, engine::Quat::Euler(kStarLeanDegrees, 0, 0)).AddMesh(UprightStar());
    return b.mesh();
}

}  // namespace

std::shared_ptr<const engine::Mesh> StarMesh() {
    static const auto mesh = std::make_shared<const engine::Mesh>(MakeStar());
    return mesh;
}

engine::Mesh MakeStar() {
    engine::MeshBuilder b;
    b.SetTransform({0, kStarCenterHeight, 0}, engine::Quat::Euler(kStarLeanDegrees, 0, 0)).AddMesh(UprightStar());
    return b.mesh();
}

}  // namespace content::art
