/*
 * Evaluates the curve and its derivative by finding the section that holds t and running a cubic
 * on that section's four control points. PositionAt and TangentAt share SectionAt for this. It
 * needs at least two points, so both return early when there are fewer.
 */
#include "platform/tween/catmull_rom_path.h"

#include <algorithm>
#include <utility>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points) : points_(std::move(points)) {}

CatmullRomPath::Section CatmullRomPath::SectionAt(float t) const {
    std::size_t sections = sectionCount();
    float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(sections);
    // The min keeps t = 1 on the last section: with 4 points, at = 3 gives k = 2 and s = 1, while
    // t = 0.5 gives at = 1.5, k = 1 and s = 0.5.
    std::size_t k = std::min(static_cast<std::size_t>(at), sections - 1);
    std::size_t last = points_.size() - 1;
    Vec3 from = points_[k];
    Vec3 to = points_[k + 1];
    Vec3 before = k == 0 ? from + (from - to) : points_[k - 1];
    Vec3 after = k + 1 == last ? to + (to - from) : points_[k + 2];
    return {before, from, to, after, at - static_cast<float>(k)};
}

Vec3 CatmullRomPath::PositionAt(float t) const {
    if (points_.empty()) return {};
    if (sectionCount() == 0 || !(t > 0)) return points_.front();
    if (t >= 1) return points_.back();
    auto [p0, p1, p2, p3, s] = SectionAt(t);
    Vec3 a = p1 * 2.0f;
    Vec3 b = p2 - p0;
    Vec3 c = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
    Vec3 d = p1 * 3.0f - p0 - p2 * 3.0f + p3;
    return (a + (b + (c + d * s) * s) * s) * 0.5f;
}

Vec3 CatmullRomPath::TangentAt(float t) const {
    if (sectionCount() == 0) return {};
    auto [p0, p1, p2, p3, s] = SectionAt(t);
    Vec3 b = p2 - p0;
    Vec3 c = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
    Vec3 d = p1 * 3.0f - p0 - p2 * 3.0f + p3;
    // d/ds of the section, times the sections per unit of t.
    Vec3 perS = (b + (c * 2.0f + d * (3.0f * s)) * s) * 0.5f;
    return perS * static_cast<float>(sectionCount());
}

}  // namespace engine
