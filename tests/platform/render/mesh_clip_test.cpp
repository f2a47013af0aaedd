#include "platform/render/mesh_clip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// One triangle with its corners at the given heights, x 0, 1, 2 and coloured by height.
Mesh Triangle(float a, float b, float c) {
    Mesh m;
    for (auto [x, y] : std::vector<std::pair<float, float>>{{0, a}, {1, b}, {2, c}}) {
        m.positions.push_back({x, y, 0});
        m.normals.push_back({0, 0, 1});
        m.uvs.push_back({x, y});
        m.colors.push_back({y, y, y, 1});
    }
    m.indices = {0, 1, 2};
    return m;
}

struct ClipCase {
    std::string name;
    float a, b, c;
    std::size_t triangles, vertices;
};

class MeshClip : public ::testing::TestWithParam<ClipCase> {};

// What is left stands at or above the plane, its new corners lie on the plane and carry the
// colour and texture coordinates of where they cut the edge.
TEST_P(MeshClip, KeepsWhatIsAboveThePlaneAndCutsWhatCrossesIt) {
    const ClipCase& k = GetParam();
    const Mesh out = ClipBelow(Triangle(k.a, k.b, k.c), 1);
    EXPECT_TRUE(out.IsConsistent());
    EXPECT_EQ(out.triangleCount(), k.triangles);
    EXPECT_EQ(out.vertexCount(), k.vertices);
    for (std::size_t v = 0; v < out.vertexCount(); ++v) {
        EXPECT_GE(out.positions[v].y, 1.0f);
        EXPECT_FLOAT_EQ(out.colors[v].r, out.positions[v].y) << "colour taken along the edge";
        EXPECT_FLOAT_EQ(out.uvs[v].x, out.positions[v].x);
        EXPECT_FLOAT_EQ(out.uvs[v].y, out.positions[v].y);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshClip,
                         ::testing::Values(ClipCase{"above", 1, 2, 3, 1, 3}, ClipCase{"below", 0, 0.5f, 0.9f, 0, 0},
                                           ClipCase{"one corner under", 0, 2, 2, 2, 4},
                                           ClipCase{"two corners under", 0, 3, 0, 1, 3}),
                         [](const ::testing::TestParamInfo<ClipCase>& p) {
                             std::string n = p.param.name;
                             for (char& ch : n) ch = ch == ' ' ? '_' : ch;
                             return n;
                         });

// Triangles that share an edge across the plane share its cut corner, and the winding stays.
TEST(MeshClipShared, TrianglesSharingACutEdgeShareItsNewCornerAndKeepTheirWinding) {
    Mesh m;
    m.positions = {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}};
    m.normals.assign(4, {0, 0, 1});
    m.uvs.assign(4, {0, 0});
    m.colors.assign(4, Color::White());
    m.indices = {0, 1, 2, 0, 3, 1};
    const Mesh out = ClipBelow(m, 1);
    // Kept: corners 1 and 2; cut: edges 0-1, 0-2 and 3-1 (0-1 shared).
    EXPECT_EQ(out.vertexCount(), 5u);
    for (std::size_t t = 0; t < out.triangleCount(); ++t) {
        const Vec3 a = out.positions[out.indices[3 * t]], b = out.positions[out.indices[3 * t + 1]],
                   c = out.positions[out.indices[3 * t + 2]];
        const float z = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(z, 0.0f) << "triangle " << t << " still counter-clockwise";
    }
}

}  // namespace
}  // namespace engine
