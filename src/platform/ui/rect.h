#pragma once
// An axis-aligned rectangle in screen pixels (y up).
#include "platform/core/vec.h"

namespace engine {

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Edges included, so a point on the border of two widgets hits both.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
