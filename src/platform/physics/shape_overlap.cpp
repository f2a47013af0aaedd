#include <cmath>

#include "platform/physics/shapes.h"

namespace engine {
namespace {

// Separating-axis test: the three face normals of each box and the nine cross products of
// their edges. The small addition to |R| keeps near-parallel edges, whose cross product is
// almost zero, from reporting a false separation.
bool Meet(const OrientedBox& a, const OrientedBox& b) {
    constexpr float kParallel = 1e-6f;
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallel;
        }
    auto t = ToBoxSpace(a, b.center);
    auto ha = ToArray(a.halfSize);
    auto hb = ToArray(b.halfSize);

    for (int i = 0; i < 3; ++i) {
        float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        float dist = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(dist) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(dist) > ra + rb) return false;
        }
    }
    return true;
}

bool Meet(const OrientedBox& box, const Sphere& sphere) {
    // Distance from the sphere's centre to the nearest point of the box.
    auto local = ToBoxSpace(box, sphere.center);
    auto half = ToArray(box.halfSize);
    float outside = 0;
    for (int i = 0; i < 3; ++i) {
        float excess = std::fabs(local[i]) - half[i];
        if (excess > 0) outside += excess * excess;
    }
    return outside <= sphere.radius * sphere.radius;
}

bool Meet(const Sphere& sphere, const OrientedBox& box) { return Meet(box, sphere); }

bool Meet(const Sphere& a, const Sphere& b) {
    float reach = a.radius + b.radius;
    return (a.center - b.center).SqrLength() <= reach * reach;
}

}  // namespace

bool Overlaps(const Shape& a, const Shape& b) {
    return std::visit([](const auto& x, const auto& y) { return Meet(x, y); }, a, b);
}

}  // namespace engine
