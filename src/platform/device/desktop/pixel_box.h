#pragma once
// A rectangle of screen pixels, [x0, x1) by [y0, y1), y up as GL counts them.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    PixelBox Union(const PixelBox& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    PixelBox Intersect(const PixelBox& o) const {
        PixelBox b{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        return b.empty() ? PixelBox{} : b;
    }
    bool operator==(const PixelBox&) const = default;
};

// At most `most` boxes that cover `boxes`: overlapping ones joined, then the pairs whose
// join adds the fewest pixels.
std::vector<PixelBox> MergeBoxes(std::vector<PixelBox> boxes, std::size_t most);
long long TotalArea(const std::vector<PixelBox>& boxes);

}  // namespace engine
