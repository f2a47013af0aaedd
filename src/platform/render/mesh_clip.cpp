#include "platform/render/mesh_clip.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace engine {

namespace {

class Clipper {
public:
    Clipper(const Mesh& in, float y) : in_(in), y_(y) {}

    Mesh Run() {
        for (std::size_t t = 0; t + 2 < in_.indices.size(); t += 3) {
            const std::array<std::uint32_t, 3> corner{in_.indices[t], in_.indices[t + 1], in_.indices[t + 2]};
            // The polygon left of the triangle, in its winding: at most four corners.
            std::vector<std::uint32_t> kept;
            for (std::size_t i = 0; i < 3; ++i) {
                const std::uint32_t a = corner[i], b = corner[(i + 1) % 3];
                const bool aAbove = Above(a), bAbove = Above(b);
                if (aAbove) kept.push_back(Copy(a));
                if (aAbove != bAbove) kept.push_back(Cut(a, b));
            }
            for (std::size_t i = 1; i + 1 < kept.size(); ++i) out_.indices.insert(out_.indices.end(), {kept[0], kept[i], kept[i + 1]});
        }
        // Kept for as long as the art is: no room left over from growing.
        out_.positions.shrink_to_fit();
        out_.normals.shrink_to_fit();
        out_.uvs.shrink_to_fit();
        out_.colors.shrink_to_fit();
        out_.indices.shrink_to_fit();
        return std::move(out_);
    }

private:
    bool Above(std::uint32_t v) const { return in_.positions[v].y >= y_; }

    // Vertex `v` of the input in the output, once.
    std::uint32_t Copy(std::uint32_t v) {
        auto [at, added] = copied_.try_emplace(v, 0);
        if (added) at->second = Add(in_.positions[v], in_.normals[v], in_.uvs[v], in_.colors[v]);
        return at->second;
    }

    // The point where edge a-b crosses the plane, once for both triangles that share the edge.
    std::uint32_t Cut(std::uint32_t a, std::uint32_t b) {
        auto [at, added] = cuts_.try_emplace(std::minmax(a, b), 0);
        if (!added) return at->second;
        const Vec3 pa = in_.positions[a], pb = in_.positions[b];
        const float t = (y_ - pa.y) / (pb.y - pa.y);
        auto mix = [t](auto x, auto z) { return x + (z - x) * t; };
        const Color ca = in_.colors[a], cb = in_.colors[b];
        Vec3 p = mix(pa, pb);
        // On the plane exactly, whatever the rounding.
        p.y = y_;
        at->second = Add(p, mix(in_.normals[a], in_.normals[b]).Normalized(), mix(in_.uvs[a], in_.uvs[b]),
                         {mix(ca.r, cb.r), mix(ca.g, cb.g), mix(ca.b, cb.b), mix(ca.a, cb.a)});
        return at->second;
    }

    std::uint32_t Add(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
        out_.positions.push_back(position);
        out_.normals.push_back(normal);
        out_.uvs.push_back(uv);
        out_.colors.push_back(color);
        return static_cast<std::uint32_t>(out_.positions.size() - 1);
    }

    const Mesh& in_;
    const float y_;
    Mesh out_;
    std::map<std::uint32_t, std::uint32_t> copied_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> cuts_;
};

}  // namespace

Mesh ClipBelow(const Mesh& mesh, float y) { return Clipper(mesh, y).Run(); }

}  // namespace engine
