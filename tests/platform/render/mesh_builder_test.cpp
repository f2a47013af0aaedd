/*
 * Builds solids with the mesh builder and checks the triangles that come out. One parameterised
 * test measures each solid by its counts, unit normals, winding and enclosed volume, which
 * together reveal holes, flipped faces and wrong sizes. The other tests cover colours, merging,
 * shared copies and bad input. Color and transform are settings of the builder that apply to the
 * parts added after them.
 */
#include "platform/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Signed volume by the divergence theorem: positive and equal to the solid's volume only when
// the mesh is closed and every face winds counter-clockwise seen from outside.
float SignedVolume(const Mesh& m) {
    // Summed in double, since large terms of both signs cancel when a solid stands away from the
    // origin.
    double v = 0;
    for (std::size_t k = 0; k < m.indices.size(); k += 3) {
        Vec3 a = m.positions[m.indices[k]], b = m.positions[m.indices[k + 1]], c = m.positions[m.indices[k + 2]];
        // Six times the signed volume of the tetrahedron from the origin to this triangle; the
        // division by 6 comes once, at the end.
        v += Dot(a, Cross(b, c));
    }
    return static_cast<float>(v / 6);
}

// Every triangle's winding agrees with the normals stored at its corners.
bool WindingMatchesNormals(const Mesh& m) {
    for (std::size_t k = 0; k < m.indices.size(); k += 3) {
        auto i0 = m.indices[k], i1 = m.indices[k + 1], i2 = m.indices[k + 2];
        Vec3 face = Cross(m.positions[i1] - m.positions[i0], m.positions[i2] - m.positions[i0]);
        // The sum serves as an average direction, so smooth normals that lean apart at the corners
        // still work.
        Vec3 stored = m.normals[i0] + m.normals[i1] + m.normals[i2];
        // Zero fails too, so a triangle without area is rejected as well.
        if (Dot(face, stored) <= 0) return false;
    }
    return true;
}

bool NormalsAreUnit(const Mesh& m) {
    for (Vec3 n : m.normals)
        if (std::abs(n.Length() - 1) > 1e-4f) return false;
    return true;
}

float RegularPolygonArea(float r, int n) {
    // n triangles from the centre, each r * r * sin(2 pi / n) / 2. For r = 1 and n = 6 that is 6 *
    // 0.433 = 2.598. Round solids are measured against this polygon, not the circle, so their
    // tolerance can stay small.
    return 0.5f * n * r * r * std::sin(2 * kPi / n);
}

struct SolidCase {
    std::string name;
    std::function<void(MeshBuilder&)> build;
    std::size_t vertices;
    std::size_t triangles;
    float volume;
    float tolerance;
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of its
// raw bytes.
void PrintTo(const SolidCase& c, std::ostream* os) {
    *os << c.name;
}

class MeshBuilderSolids : public ::testing::TestWithParam<SolidCase> {};

TEST_P(MeshBuilderSolids, AreClosedOutwardFacingAndHaveTheRightCountsAndVolume) {
    const SolidCase& c = GetParam();
    MeshBuilder b;
    c.build(b);
    const Mesh& m = b.mesh();
    // Has to stop the test here: the helpers below index positions and normals without checking
    // bounds.
    ASSERT_TRUE(m.IsConsistent());
    EXPECT_EQ(m.vertexCount(), c.vertices);
    EXPECT_EQ(m.triangleCount(), c.triangles);
    EXPECT_TRUE(NormalsAreUnit(m));
    EXPECT_TRUE(WindingMatchesNormals(m));
    EXPECT_NEAR(SignedVolume(m), c.volume, c.tolerance);
}

const std::vector<Vec2> kLShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// The same outline backwards. It must give the same solid, so the builder cannot rely on the
// caller's winding.
const std::vector<Vec2> kLShapeClockwise{{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}};

// Vertex counts show which corners are shared. A box has 6 * 4 = 24, as each face needs its own
// normals. A cap has its rim plus a centre, 6 + 1 = 7 for the hexagon. The cylinder's side has 17
// columns for 16 segments, because the seam is doubled. Sphere rows at the poles have one triangle
// per segment instead of two, hence the - 2 * 96. Each L-shaped cap of 6 corners takes 6 - 2 = 4
// triangles.
INSTANTIATE_TEST_SUITE_P(
    Parts, MeshBuilderSolids,
    ::testing::Values(SolidCase{"Box",
                                [](MeshBuilder& b) {
                                    b.AddBox({1, 2, 3});
                                },
                                24, 12, 6, 1e-5f},
                      SolidCase{"MovedTurnedBox",
                                [](MeshBuilder& b) {
                                    b.SetTransform({5, -2, 7}, Quat::Euler(30, 45, 10)).AddBox({1, 2, 3});
                                },
                                24, 12, 6, 1e-3f},
                      SolidCase{"MirroredBox",
                                [](MeshBuilder& b) {
                                    // A mirroring scale reverses the winding; unless the builder
                                    // turns it back, the volume comes out as -2.
                                    b.SetTransform({}, {}, {-2, 1, 1}).AddBox({1, 1, 1});
                                },
                                24, 12, 2, 1e-5f},
                      SolidCase{"Hexagon prism", [](MeshBuilder& b) { b.AddPrism(1, 2, 6); }, 6 * 4 + 2 * 7,
                                6 * 2 + 2 * 6, RegularPolygonArea(1, 6) * 2, 1e-4f},
                      SolidCase{"Cylinder", [](MeshBuilder& b) { b.AddCylinder(0.5f, 3, 16); }, 17 * 2 + 2 * 17,
                                16 * 2 + 2 * 16, RegularPolygonArea(0.5f, 16) * 3, 1e-4f},
                      SolidCase{"Cone", [](MeshBuilder& b) { b.AddCone(1, 3, 12); }, 12 * 3 + 13, 12 + 12,
                                RegularPolygonArea(1, 12) * 3 / 3, 1e-4f},
                      SolidCase{"Sphere", [](MeshBuilder& b) { b.AddSphere(1, 48, 96); }, 49 * 97, 96 * 2 * 48 - 2 * 96,
                                4.0f / 3 * kPi, 0.02f},
                      SolidCase{"ScaledSphere",
                                [](MeshBuilder& b) {
                                    b.SetTransform({1, 1, 1}, {}, {2, 1, 1}).AddSphere(1, 48, 96);
                                },
                                49 * 97, 96 * 2 * 48 - 2 * 96, 8.0f / 3 * kPi, 0.04f},
                      SolidCase{"ConcaveExtrusion", [](MeshBuilder& b) { b.AddExtrusion(kLShape, 0.5f); },
                                6 * 4 + 2 * 6, 6 * 2 + 2 * 4, 3 * 0.5f, 1e-5f},
                      SolidCase{"ClockwiseConcaveExtrusion",
                                [](MeshBuilder& b) { b.AddExtrusion(kLShapeClockwise, 0.5f); }, 6 * 4 + 2 * 6,
                                6 * 2 + 2 * 4, 3 * 0.5f, 1e-5f},
                      SolidCase{"TwoPartsMerged",
                                [](MeshBuilder& b) {
                                    MeshBuilder part;
                                    part.AddBox({1, 1, 1});
                                    // The transform applies only to the second copy, which is
                                    // mirrored and twice as deep: 1 + 2 = 3. Left unflipped, it
                                    // would give 1 - 2 = -1.
                                    b.AddMesh(part.mesh()).SetTransform({3, 0, 0}, {}, {1, 1, -2}).AddMesh(part.mesh());
                                },
                                48, 24, 3, 1e-5f}),
    [](const auto& param) {
        std::string n = param.param.name;
        // Test names may not contain spaces, so "Hexagon prism" becomes "Hexagonprism".
        std::erase(n, ' ');
        return n;
    });

TEST(MeshBuilder, QuadLiesFlatFacingUpAndColoursFollowEachPart) {
    MeshBuilder b;
    b.SetColor(Color::Hex(0xff0000)).AddQuad({2, 4}).SetColor(Color::Hex(0x00ff00)).AddBox({1, 1, 1});
    const Mesh& m = b.mesh();
    ASSERT_TRUE(m.IsConsistent());
    // The quad was added first, so it owns vertices 0 to 3; sides 2 and 4 about the centre put x
    // at 1 and z at 2 either way.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m.positions[i].y, 0);
        EXPECT_EQ(std::abs(m.positions[i].x), 1);
        EXPECT_EQ(std::abs(m.positions[i].z), 2);
        EXPECT_EQ(m.normals[i], Vec3(0, 1, 0));
        EXPECT_EQ(m.colors[i], Color::Hex(0xff0000));
    }
    for (std::size_t i = 4; i < m.vertexCount(); ++i) EXPECT_EQ(m.colors[i], Color::Hex(0x00ff00));
    EXPECT_TRUE(WindingMatchesNormals(m));
}

TEST(MeshBuilder, MergedMeshKeepsItsOwnColours) {
    MeshBuilder part;
    part.SetColor(Color::Hex(0x0000ff)).AddBox({1, 1, 1});
    MeshBuilder b;
    b.SetColor(Color::Hex(0xff0000)).AddMesh(part.mesh());
    // The builder's red is ignored here: a merged mesh brings its own vertex colours.
    for (Color c : b.mesh().colors) EXPECT_EQ(c, Color::Hex(0x0000ff));
}

TEST(MeshBuilder, SharedCopyDoesNotChangeWhenTheBuilderGoesOn) {
    MeshBuilder b;
    b.AddBox({1, 1, 1});
    // A snapshot of the 24 vertices so far; the second box goes into the builder alone.
    auto shared = b.Share();
    b.AddBox({1, 1, 1});
    EXPECT_EQ(shared->vertexCount(), 24u);
    EXPECT_EQ(b.mesh().vertexCount(), 48u);
}

TEST(MeshBuilder, RejectsPartsThatCannotBeBuilt) {
    MeshBuilder b;
    // Two sides enclose no area; the next calls try zero and negative counts, and a sphere with a
    // single ring.
    EXPECT_THROW(b.AddPrism(1, 1, 2), std::invalid_argument);
    EXPECT_THROW(b.AddCylinder(1, 1, 0), std::invalid_argument);
    EXPECT_THROW(b.AddCone(1, 1, -4), std::invalid_argument);
    EXPECT_THROW(b.AddSphere(1, 1, 8), std::invalid_argument);
    EXPECT_THROW(b.AddExtrusion({{0, 0}, {1, 0}}, 1), std::invalid_argument);
    // Three points on one line: enough corners, but no area.
    EXPECT_THROW(b.AddExtrusion({{0, 0}, {1, 0}, {2, 0}}, 1), std::invalid_argument);
    Mesh broken;
    // The indices are in range, but the vertex has no normal, uv or colour.
    broken.positions = {{0, 0, 0}};
    broken.indices = {0, 0, 0};
    EXPECT_THROW(b.AddMesh(broken), std::invalid_argument);
    // Nothing was left behind by the failed calls: each must refuse before it adds vertices.
    EXPECT_EQ(b.mesh().vertexCount(), 0u);
}

TEST(Mesh, ConsistencyCatchesShortAttributesAndStrayIndices) {
    MeshBuilder b;
    b.AddBox({1, 1, 1});
    Mesh good = b.mesh();
    EXPECT_TRUE(good.IsConsistent());
    Mesh shortUvs = good;
    shortUvs.uvs.pop_back();
    EXPECT_FALSE(shortUvs.IsConsistent());
    Mesh stray = good;
    // Equal to the vertex count, so one past the last valid index.
    stray.indices.back() = static_cast<std::uint32_t>(good.vertexCount());
    EXPECT_FALSE(stray.IsConsistent());
    Mesh partial = good;
    // Leaves 36 - 1 = 35 indices, which is no whole number of triangles.
    partial.indices.pop_back();
    EXPECT_FALSE(partial.IsConsistent());
}

}  // namespace
}  // namespace engine
