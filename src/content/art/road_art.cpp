#include "content/art/road_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "content/art/block_art.h"
#include "content/art/facets.h"
#include "content/art/palette.h"
#include "content/art/scenery_art.h"
#include "platform/render/mesh_builder.h"

namespace content::art {

using engine::Mesh;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;

namespace {

// Markings float this much above the asphalt, enough to win the depth test from above.
constexpr float kMarkingLift = 0.003f;
// The body's top stays just under the asphalt so the two never fight for the same pixels.
constexpr float kBodyTop = -0.002f;
constexpr float kLineWidth = 0.03f;
constexpr float kEdgeLineOffset = kRoadWidth / 2 - 0.05f;
constexpr float kDashWidth = 0.035f;
constexpr float kDashLength = 0.22f;
constexpr float kDashPeriod = 0.5f;
constexpr int kArcSegments = 10;
// The curve turns about the block's forward-right corner.
constexpr Vec3 kCurveCorner{kBlockSize / 2, 0, kBlockSize / 2};
constexpr float kCurveRadius = kBlockSize / 2;

void AddBody(MeshBuilder& b, float length) {
    float depth = kBlockDepth + kBodyTop;
    b.SetColor(palette::kSoil).SetTransform({0, kBodyTop - depth / 2, 0}).AddBox({kBlockSize, depth, length});
}

// A raised pavement of the given outline (x, z), from just under the asphalt to the kerb top.
void AddPavement(MeshBuilder& b, const std::vector<Vec2>& outline) {
    float height = kKerbHeight - kBodyTop;
    b.SetColor(palette::kPavement).SetTransform({0, kBodyTop + height / 2, 0}).AddExtrusion(outline, height);
}

// A marking on a straight road: a flat rectangle across x from `x0` to `x1`, along z from
// `z0` to `z1`.
void AddFlatRect(Mesh& mesh, float x0, float x1, float z0, float z1, engine::Color color) {
    AddStrip(mesh, {{x0, kMarkingLift, z0}, {x0, kMarkingLift, z1}}, {{x1, kMarkingLift, z0}, {x1, kMarkingLift, z1}},
             color);
}

// A marking along the curve between two radii, from angle `from` to `to` about the corner.
void AddArcBand(Mesh& mesh, float innerRadius, float outerRadius, float from, float to, int segments,
                engine::Color color) {
    Vec3 center = kCurveCorner + Vec3{0, kMarkingLift, 0};
    AddStrip(mesh, ArcPoints(center, innerRadius, from, to, segments),
             ArcPoints(center, outerRadius, from, to, segments), color);
}

std::vector<Vec2> ArcOutline(float radius) {
    std::vector<Vec2> outline;
    for (Vec3 p : ArcPoints(kCurveCorner, radius, 180, 270, kArcSegments)) outline.push_back({p.x, p.z});
    return outline;
}

}  // namespace

Mesh StraightRoad(float length) {
    MeshBuilder b;
    AddBody(b, length);
    b.SetColor(palette::kAsphalt).SetTransform({0, 0, 0}).AddQuad({kRoadWidth, length});
    for (float side : {-1.0f, 1.0f}) {
        float inner = side * kRoadWidth / 2, outer = side * kBlockSize / 2;
        AddPavement(b, {{inner, -length / 2}, {outer, -length / 2}, {outer, length / 2}, {inner, length / 2}});
    }
    Mesh mesh = b.mesh();
    for (float side : {-1.0f, 1.0f}) {
        float x = side * kEdgeLineOffset;
        AddFlatRect(mesh, x - kLineWidth / 2, x + kLineWidth / 2, -length / 2, length / 2, palette::kLaneWhite);
    }
    // Whole dash periods keep the dashes in step from one piece to the next.
    int dashes = std::max(1, static_cast<int>(std::lround(length / kDashPeriod)));
    float period = length / static_cast<float>(dashes);
    for (int i = 0; i < dashes; ++i) {
        float z = -length / 2 + (static_cast<float>(i) + 0.5f) * period;
        AddFlatRect(mesh, -kDashWidth / 2, kDashWidth / 2, z - kDashLength / 2, z + kDashLength / 2,
                    palette::kLaneYellow);
    }
    return mesh;
}

Mesh CurveRoad() {
    MeshBuilder b;
    AddBody(b, kBlockSize);
    float inner = kCurveRadius - kRoadWidth / 2, outer = kCurveRadius + kRoadWidth / 2;
    float h = kBlockSize / 2;
    // Outside the bend: the block's back-left part down to the outer edge of the asphalt.
    std::vector<Vec2> outside = {{-h, h}};
    for (Vec2 p : ArcOutline(outer)) outside.push_back(p);
    outside.insert(outside.end(), {{h, -h}, {-h, -h}});
    AddPavement(b, outside);
    // Inside the bend: the small corner piece.
    std::vector<Vec2> inside = {{h, h}};
    for (Vec2 p : ArcOutline(inner)) inside.push_back(p);
    AddPavement(b, inside);

    Mesh mesh = b.mesh();
    AddStrip(mesh, ArcPoints(kCurveCorner, inner, 180, 270, kArcSegments),
             ArcPoints(kCurveCorner, outer, 180, 270, kArcSegments), palette::kAsphalt);
    float edge = kRoadWidth / 2 - kEdgeLineOffset;
    AddArcBand(mesh, inner + edge - kLineWidth / 2, inner + edge + kLineWidth / 2, 180, 270, kArcSegments,
               palette::kLaneWhite);
    AddArcBand(mesh, outer - edge - kLineWidth / 2, outer - edge + kLineWidth / 2, 180, 270, kArcSegments,
               palette::kLaneWhite);
    // Two dashes on the quarter circle, as on a straight block of the same length.
    float dashDegrees = kDashLength / kCurveRadius * 180.0f / std::numbers::pi_v<float>;
    for (float middle : {202.5f, 247.5f}) {
        AddArcBand(mesh, kCurveRadius - kDashWidth / 2, kCurveRadius + kDashWidth / 2, middle - dashDegrees / 2,
                   middle + dashDegrees / 2, 4, palette::kLaneYellow);
    }
    return mesh;
}

std::shared_ptr<const engine::Mesh> RoadStripMesh(float length) {
    if (!(length > 0)) throw std::invalid_argument("RoadStripMesh: a road needs a positive length");
    static std::map<float, std::shared_ptr<const engine::Mesh>> made;
    auto& mesh = made[length];
    if (!mesh) mesh = std::make_shared<const engine::Mesh>(StraightRoad(length));
    return mesh;
}

}  // namespace content::art
