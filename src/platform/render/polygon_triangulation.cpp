#include "platform/render/polygon_triangulation.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InsideOrOnTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// An ear: a convex corner whose triangle holds no other remaining corner.
bool IsEar(const std::vector<Vec2>& poly, const std::vector<std::uint32_t>& ring, std::size_t i) {
    std::size_t n = ring.size();
    Vec2 a = poly[ring[(i + n - 1) % n]], b = poly[ring[i]], c = poly[ring[(i + 1) % n]];
    if (Cross(a, b, c) <= 0) return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        Vec2 p = poly[ring[k]];
        // Corners that coincide with the ear's own corners (a polygon touching itself) do not block it.
        if (p == a || p == b || p == c) continue;
        if (InsideOrOnTriangle(p, a, b, c)) return false;
    }
    return true;
}

}  // namespace

float TwiceSignedArea(const std::vector<Vec2>& polygon) {
    float sum = 0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

std::vector<std::uint32_t> TriangulatePolygon(const std::vector<Vec2>& polygon) {
    std::vector<std::uint32_t> out;
    if (polygon.size() < 3) return out;
    std::vector<std::uint32_t> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0u);
    if (TwiceSignedArea(polygon) < 0) std::reverse(ring.begin(), ring.end());

    while (ring.size() > 3) {
        std::size_t n = ring.size(), ear = n;
        for (std::size_t i = 0; i < n && ear == n; ++i)
            if (IsEar(polygon, ring, i)) ear = i;
        // No ear means a crossing or fully degenerate outline; cutting any corner still ends
        // the loop and covers the shape as well as it can be.
        if (ear == n) ear = 0;
        out.insert(out.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace engine
