#pragma once
// A uniform Catmull-Rom curve through a list of points. The curve's parameter runs 0..1 and
// every section between two consecutive points takes the same share of it, so section k ends
// at k / (points - 1) whatever its length. The end control points are extrapolated (before
// the first: first + (first - second); after the last: last + (last - the one before)), so
// the curve leaves the first point heading for the second and reaches the last one coming
// straight from the one before.
#include <cstddef>
#include <vector>

#include "platform/core/vec.h"

namespace engine {

class CatmullRomPath {
public:
    explicit CatmullRomPath(std::vector<Vec3> points);

    // `t` is clamped to 0..1. With no points the curve is the origin; with one, that point.
    Vec3 PositionAt(float t) const;
    // Derivative of the position by t (not normalised); zero when the curve is a point.
    Vec3 TangentAt(float t) const;

    const std::vector<Vec3>& points() const { return points_; }
    std::size_t sectionCount() const { return points_.size() < 2 ? 0 : points_.size() - 1; }

private:
    struct Section {
        Vec3 before, from, to, after;
        float s;  // 0..1 within the section
    };
    Section SectionAt(float t) const;

    std::vector<Vec3> points_;
};

}  // namespace engine
