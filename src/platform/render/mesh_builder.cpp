/*
 * Turns simple solids, flat shapes and other meshes into one growing triangle mesh. A part works
 * out its corners around its own origin and hands them to AddVertex, which applies the current
 * scale, rotation, position and, unless one is given, colour. AddTriangle then joins them by index
 * and keeps the winding right under mirroring. The transform and colour are read while a part is
 * added, so changing them later leaves earlier parts as they were. Parts are appended and share no
 * vertices, and bad arguments are rejected before anything is appended.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/render/polygon_triangulation.h"

namespace engine {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Called before a part adds its first vertex, so a rejected count leaves the mesh as it was.
void RequireAtLeast(int value, int minimum, const char* what) {
    if (value < minimum)
        throw std::invalid_argument(std::string("MeshBuilder: ") + what + " must be at least " +
                                    std::to_string(minimum));
}

// A point on a ring around the y axis. Angles grow counter-clockwise seen from above, so a
// fan (centre, ring(i), ring(i + 1)) faces up.
Vec3 RingPoint(float radius, float angle, float y) {
    // From above, x runs right and z runs down the picture, hence the minus: a quarter turn lands
    // at z = -radius.
    return {radius * std::cos(angle), y, -radius * std::sin(angle)};
}

}  // namespace

MeshBuilder& MeshBuilder::SetTransform(Vec3 position, Quat rotation, Vec3 scale) {
    position_ = position;
    rotation_ = rotation.Normalized();
    scale_ = scale;
    // Only an odd number of negative components mirrors. Scale (-1, 1, 1) gives -1 and turns the
    // winding over; (-1, -1, 1) gives 1, a half turn about z that leaves it alone.
    mirrored_ = scale.x * scale.y * scale.z < 0;
    return *this;
}

MeshBuilder& MeshBuilder::SetColor(Color color) {
    color_ = color;
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    return AddVertex(position, normal, uv, color_);
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    // Normals follow the inverse transpose of the scale; the cofactor form stays finite when a
    // scale component is zero, and the sign keeps a mirrored normal pointing outwards.
    Vec3 s = scale_;
    // Scale (2, 1, 1) gives the cofactor (1, 2, 2), so a slanted normal (1, 1, 0) becomes (1, 2,
    // 0) and stays at right angles to the stretched surface. For (-1, 1, 1) the cofactor is (1,
    // -1, -1), and the sign turns it into (-1, 1, 1).
    Vec3 cofactor{s.y * s.z, s.x * s.z, s.x * s.y};
    Vec3 n = Scale(normal, cofactor) * (mirrored_ ? -1.0f : 1.0f);
    // A flattening scale can wipe out the normal: (0, 1, 1) has the cofactor (1, 0, 0), which
    // sends (0, 1, 0) to zero. The unscaled normal then stands in, so there is a direction to
    // normalise.
    if (n.SqrLength() < 1e-20f) n = normal;
    mesh_.positions.push_back(rotation_ * Scale(position, scale_) + position_);
    mesh_.normals.push_back((rotation_ * n).Normalized());
    mesh_.uvs.push_back(uv);
    mesh_.colors.push_back(color);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

// Callers pass corners counter-clockwise as seen before the transform. Mirroring reverses that
// order, and swapping two corners restores it.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (mirrored_) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Goes round the corners from -u-v by way of +u-v, which is counter-clockwise when seen from the
// tip of u × v. Texture u and v grow along the vectors of the same name.
void MeshBuilder::AddFace(Vec3 center, Vec3 u, Vec3 v, Vec3 normal) {
    std::uint32_t a = AddVertex(center - u - v, normal, {0, 0});
    std::uint32_t b = AddVertex(center + u - v, normal, {1, 0});
    std::uint32_t c = AddVertex(center + u + v, normal, {1, 1});
    std::uint32_t d = AddVertex(center - u + v, normal, {0, 1});
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

MeshBuilder& MeshBuilder::AddBox(Vec3 size) {
    Vec3 h = size * 0.5f;
    // Directions first, lengths after, so a flat box (one size 0) still has proper normals.
    struct Side {
        Vec3 normal, u, v;
    };
    // In each row u × v equals the normal, as AddFace needs. The six sides have four vertices
    // each, 24 in all, because a shared corner could hold only one normal and would blur the
    // edges.
    const Side sides[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const Side& side : sides) AddFace(Scale(side.normal, h), Scale(side.u, h), Scale(side.v, h), side.normal);
    return *this;
}

MeshBuilder& MeshBuilder::AddQuad(Vec2 size) {
    // The second vector points to -z because x × -z is +y; with +z the face would look down.
    AddFace(Vec3::Zero(), {size.x * 0.5f, 0, 0}, {0, 0, -size.y * 0.5f}, Vec3::Up());
    return *this;
}

void MeshBuilder::AddDisc(float radius, float y, int segments, bool facingUp) {
    Vec3 n{0, facingUp ? 1.0f : -1.0f, 0};
    std::uint32_t center = AddVertex({0, y, 0}, n, {0.5f, 0.5f});
    // Ring vertices follow the centre directly, so ring point i has index first + i. The modulo
    // below closes the ring: with 8 segments the last triangle joins points 7 and 0.
    std::uint32_t first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int i = 0; i < segments; ++i) {
        float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(RingPoint(radius, a, y), n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    auto seg = static_cast<std::uint32_t>(segments);
    for (std::uint32_t i = 0; i < seg; ++i) {
        std::uint32_t p = first + i, q = first + (i + 1) % seg;
        if (facingUp)
            AddTriangle(center, p, q);
        else
            AddTriangle(center, q, p);
    }
}

void MeshBuilder::AddCaps(float radius, float halfHeight, int segments) {
    AddDisc(radius, halfHeight, segments, true);
    AddDisc(radius, -halfHeight, segments, false);
}

MeshBuilder& MeshBuilder::AddPrism(float radius, float height, int sides) {
    RequireAtLeast(sides, 3, "prism sides");
    float hh = height * 0.5f;
    // Each side is a flat face between two neighbouring ring points, with corners of its own so
    // that the edges stay sharp. The caps use the same angles, so their corners meet those of the
    // sides.
    for (int i = 0; i < sides; ++i) {
        float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vec3 p0 = RingPoint(radius, a0, 0), p1 = RingPoint(radius, a1, 0);
        AddFace((p0 + p1) * 0.5f, (p1 - p0) * 0.5f, {0, hh, 0}, Cross(p1 - p0, Vec3::Up()).Normalized());
    }
    AddCaps(radius, hh, sides);
    return *this;
}

MeshBuilder& MeshBuilder::AddCylinder(float radius, float height, int segments) {
    RequireAtLeast(segments, 3, "cylinder segments");
    float hh = height * 0.5f;
    std::uint32_t first = static_cast<std::uint32_t>(mesh_.positions.size());
    // One column more than segments: the seam carries both ends of the texture.
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float a = kTau * t;
        Vec3 n = RingPoint(1, a, 0);
        AddVertex(RingPoint(radius, a, -hh), n, {t, 0});
        AddVertex(RingPoint(radius, a, hh), n, {t, 1});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        // Columns hold a bottom and a top vertex in turn, so the next column is two further on.
        // With 8 segments there are 9 columns, and the last segment uses offsets 14 to 17; no
        // wrap-around is needed.
        std::uint32_t b0 = first + 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        AddTriangle(b0, b1, t1);
        AddTriangle(b0, t1, t0);
    }
    AddCaps(radius, hh, segments);
    return *this;
}

MeshBuilder& MeshBuilder::AddCone(float radius, float height, int segments) {
    RequireAtLeast(segments, 3, "cone segments");
    float hh = height * 0.5f;
    // The side's normal leans up by the slope; each segment has its own tip vertex so the
    // tip's normal matches the segment's middle.
    auto sideNormal = [&](float a) { return Vec3{height * std::cos(a), radius, -height * std::sin(a)}.Normalized(); };
    // With 4 segments the first spans 0 to 90 degrees, so its tip takes the normal at 45.
    // Neighbouring segments repeat the base vertex between them with the same normal, which keeps
    // the shading smooth there.
    for (int i = 0; i < segments; ++i) {
        float t0 = static_cast<float>(i) / static_cast<float>(segments);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        float a0 = kTau * t0, a1 = kTau * t1, am = (a0 + a1) * 0.5f;
        std::uint32_t b0 = AddVertex(RingPoint(radius, a0, -hh), sideNormal(a0), {t0, 0});
        std::uint32_t b1 = AddVertex(RingPoint(radius, a1, -hh), sideNormal(a1), {t1, 0});
        std::uint32_t tip = AddVertex({0, hh, 0}, sideNormal(am), {(t0 + t1) * 0.5f, 1});
        AddTriangle(b0, b1, tip);
    }
    AddDisc(radius, -hh, segments, false);
    return *this;
}

MeshBuilder& MeshBuilder::AddSphere(float radius, int rings, int segments) {
    // A single ring would join pole to pole, and both tests in the triangle loop would fail,
    // leaving no surface.
    RequireAtLeast(rings, 2, "sphere rings");
    RequireAtLeast(segments, 3, "sphere segments");
    std::uint32_t first = static_cast<std::uint32_t>(mesh_.positions.size());
    auto columns = static_cast<std::uint32_t>(segments) + 1;
    // Rows run from the top pole down, with one extra column for the texture seam. The direction
    // has length 1, so it serves as the normal as well as the position before scaling by the
    // radius.
    for (int j = 0; j <= rings; ++j) {
        float v = static_cast<float>(j) / static_cast<float>(rings);
        float polar = std::numbers::pi_v<float> * v;
        for (int i = 0; i <= segments; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(segments);
            Vec3 dir = RingPoint(std::sin(polar), kTau * u, std::cos(polar));
            AddVertex(dir * radius, dir, {u, 1 - v});
        }
    }
    // Row j is the upper edge of the band and row j + 1 the lower. The result is 2 * segments *
    // (rings - 1) triangles: 2 rings and 3 segments give 6, three at each pole.
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(rings); ++j) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            std::uint32_t t0 = first + j * columns + i, t1 = t0 + 1;
            std::uint32_t b0 = t0 + columns, b1 = b0 + 1;
            // The band at each pole has one row collapsed to a point: skip its empty triangles.
            if (j + 1 < static_cast<std::uint32_t>(rings)) AddTriangle(b0, b1, t1);
            if (j > 0) AddTriangle(b0, t1, t0);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddExtrusion(const std::vector<Vec2>& outline, float height) {
    if (outline.size() < 3) throw std::invalid_argument("MeshBuilder: an extrusion needs at least 3 corners");
    // A zero area gives no winding, so the outward side could not be told.
    if (TwiceSignedArea(outline) == 0) throw std::invalid_argument("MeshBuilder: an extrusion's outline has no area");
    float hh = height * 0.5f;
    // Outline (x, y) lies at world (x, z). Seen from above, x runs right and z down, so an
    // outline that is counter-clockwise on paper is clockwise from above: walk it reversed.
    std::vector<Vec2> loop = outline;
    if (TwiceSignedArea(loop) > 0) std::reverse(loop.begin(), loop.end());
    auto at = [](Vec2 p, float y) { return Vec3{p.x, y, p.y}; };

    // Texture u follows the distance walked, so it is not stretched on long sides: in a 2 by 1
    // rectangle the perimeter is 6 and a side of length 2 takes a third of the texture.
    float perimeter = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) perimeter += (loop[(i + 1) % loop.size()] - loop[i]).Length();
    float travelled = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        float len = (b - a).Length();
        // A repeated corner makes an edge with no direction and so no normal.
        if (len == 0) continue;
        Vec3 pa = at(a, 0), pb = at(b, 0);
        Vec3 n = Cross(pb - pa, Vec3::Up()).Normalized();
        float u0 = travelled / perimeter, u1 = (travelled + len) / perimeter;
        std::uint32_t v0 = AddVertex(at(a, -hh), n, {u0, 0});
        std::uint32_t v1 = AddVertex(at(b, -hh), n, {u1, 0});
        std::uint32_t v2 = AddVertex(at(b, hh), n, {u1, 1});
        std::uint32_t v3 = AddVertex(at(a, hh), n, {u0, 1});
        AddTriangle(v0, v1, v2);
        AddTriangle(v0, v2, v3);
        travelled += len;
    }

    // The triangulation is counter-clockwise on paper, which faces down: the bottom cap takes
    // it as it is and the top cap reversed.
    std::vector<std::uint32_t> tris = TriangulatePolygon(loop);
    for (float y : {hh, -hh}) {
        Vec3 n{0, y > 0 ? 1.0f : -1.0f, 0};
        std::uint32_t first = static_cast<std::uint32_t>(mesh_.positions.size());
        // Cap vertices keep the order of the loop, so the triangulation's indices need only first
        // added. Their texture coordinates are the outline's own, one repeat per unit before the
        // transform.
        for (Vec2 p : loop) AddVertex(at(p, y), n, p);
        for (std::size_t k = 0; k < tris.size(); k += 3) {
            if (y > 0)
                AddTriangle(first + tris[k], first + tris[k + 2], first + tris[k + 1]);
            else
                AddTriangle(first + tris[k], first + tris[k + 1], first + tris[k + 2]);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddMesh(const Mesh& mesh) {
    if (!mesh.IsConsistent()) throw std::invalid_argument("MeshBuilder: cannot add an inconsistent mesh");
    // The added mesh counts its vertices from 0: with 24 already held, its index 0 becomes 24.
    auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i)
        AddVertex(mesh.positions[i], mesh.normals[i], mesh.uvs[i], mesh.colors[i]);
    for (std::size_t k = 0; k < mesh.indices.size(); k += 3)
        AddTriangle(base + mesh.indices[k], base + mesh.indices[k + 1], base + mesh.indices[k + 2]);
    return *this;
}

}  // namespace engine
