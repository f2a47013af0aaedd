/*
 * Builds shapes as functions from a point to a signed distance. The builders only capture their
 * parameters, and the combining functions take over the shapes passed to them, so a finished shape
 * owns all it needs and can outlive its parts. The work happens when the shape is called, and a
 * combined shape calls its parts for each point.
 */
#include "content/art/sdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace content::art::sdf {

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

}  // namespace

Sdf Circle(Vec2 center, float radius) {
    return [=](Vec2 p) { return (p - center).Length() - radius; };
}

Sdf Ellipse(Vec2 center, Vec2 radii) {
    float smaller = std::min(radii.x, radii.y);
    return [=](Vec2 p) {
        Vec2 q{(p.x - center.x) / radii.x, (p.y - center.y) / radii.y};
        // With radii 0.3 and 0.14, a point 0.3 beyond the long end gives q = 2 and a result of
        // 0.14: too low, never too high. Both radii must be non-zero.
        return (q.Length() - 1) * smaller;
    };
}

Sdf RoundedBox(Vec2 center, Vec2 halfSize, float cornerRadius) {
    return [=](Vec2 p) {
        // Measured from a core box shrunk by the corner radius, which is subtracted again at the
        // end to round the corners.
        Vec2 d{std::abs(p.x - center.x) - halfSize.x + cornerRadius,
               std::abs(p.y - center.y) - halfSize.y + cornerRadius};
        Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        // Outside, the length counts; inside, the larger (nearer) of the two coordinates. With
        // square corners, d = (0.3, 0.4) gives 0.5 and d = (-0.2, -0.5) gives -0.2.
        return outside.Length() + std::min(std::max(d.x, d.y), 0.0f) - cornerRadius;
    };
}

Sdf Box(Vec2 center, Vec2 halfSize) {
    return RoundedBox(center, halfSize, 0);
}

Sdf Capsule(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) {
        Vec2 pa = p - a, ba = b - a;
        // Clamping to the segment's ends makes the round caps. The ends must differ, or this
        // divides zero by zero.
        float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
        return (pa - ba * h).Length() - radius;
    };
}

Sdf Polygon(std::vector<Vec2> corners) {
    return [v = std::move(corners)](Vec2 p) {
        // Distance to the nearest edge, signed by the crossing count (even-odd rule).
        float best = Dot(p - v[0], p - v[0]);
        bool inside = false;
        // `j` trails `i` and starts at the last corner, so the closing edge is included. The list
        // must not be empty, nor repeat a corner in succession, as an edge of no length would
        // divide by zero.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            Vec2 e = v[j] - v[i], w = p - v[i];
            Vec2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            best = std::min(best, Dot(b, b));
            // Taking in one end of the edge's height range but not the other keeps a corner level
            // with the point from being counted twice.
            bool up = p.y >= v[i].y, down = p.y < v[j].y;
            float cross = e.x * w.y - e.y * w.x;
            if ((up && down && cross > 0) || (!up && !down && cross <= 0)) inside = !inside;
        }
        return (inside ? -1.0f : 1.0f) * std::sqrt(best);
    };
}

Sdf Star(Vec2 center, float outer, float inner, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the radii every 180 / points degrees: 36 for five points, ten
        // corners in all.
        float a = std::numbers::pi_v<float> / 2 +
                  std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        corners.push_back(center + Vec2{r * std::cos(a), r * std::sin(a)});
    }
    return Polygon(std::move(corners));
}

Sdf Union(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Sdf Subtract(Sdf from, Sdf cut) {
    // Inside the cut its negated distance is positive and wins the maximum, which puts the point
    // outside the result.
    return [from = std::move(from), cut = std::move(cut)](Vec2 p) { return std::max(from(p), -cut(p)); };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Sdf Offset(Sdf shape, float by) {
    return [shape = std::move(shape), by](Vec2 p) { return shape(p) - by; };
}

Sdf Outline(Sdf shape, float thickness) {
    return [shape = std::move(shape), half = thickness / 2](Vec2 p) { return std::abs(shape(p)) - half; };
}

Sdf Rotate(Sdf shape, Vec2 pivot, float degrees) {
    // The sampled point is turned back by the angle, which turns the shape forward. Sine and
    // cosine are worked out once here, not per point.
    float c = std::cos(-degrees * kDegrees), s = std::sin(-degrees * kDegrees);
    return [shape = std::move(shape), pivot, c, s](Vec2 p) {
        Vec2 d = p - pivot;
        return shape(pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c});
    };
}

Sdf HalfPlane(Vec2 point, Vec2 normal) {
    float len = normal.Length();
    // Unit length keeps the result a true distance; a normal of {1, -1} would otherwise overstate
    // it by 1.41. The normal must not be zero.
    Vec2 n = normal * (1 / len);
    return [point, n](Vec2 p) { return Dot(p - point, n); };
}

}  // namespace content::art::sdf
