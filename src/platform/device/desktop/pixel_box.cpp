/*
 * Reduces a list of pixel boxes to a few that still cover them all, by repeatedly joining the pair
 * whose union wastes the fewest pixels. Boxes that come out of the pairwise search don't overlap,
 * so their total area counts no pixel twice.
 */
#include "platform/device/desktop/pixel_box.h"

#include <limits>

namespace engine {

namespace {

// Beyond this many the pairwise search costs more than it saves: all are joined into one.
constexpr std::size_t kMostToPair = 48;

// Needs a < b, so that erasing b leaves a in place; later indices shift down by one.
void Join(std::vector<PixelBox>& boxes, std::size_t a, std::size_t b) {
    boxes[a] = boxes[a].Union(boxes[b]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
}

}  // namespace

std::vector<PixelBox> MergeBoxes(std::vector<PixelBox> boxes, std::size_t most) {
    std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
    // A limit of 0 is treated as 1.
    if (boxes.size() > kMostToPair || most <= 1) {
        PixelBox all;
        for (const PixelBox& b : boxes) all = all.Union(b);
        return all.empty() ? std::vector<PixelBox>{} : std::vector<PixelBox>{all};
    }
    for (;;) {
        std::size_t bestA = 0, bestB = 0;
        long long bestCost = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                // Two 10 by 10 boxes side by side with a gap of 2 cost 220 - 100 - 100 = 20
                // pixels.
                const PixelBox& p = boxes[a];
                const PixelBox& q = boxes[b];
                // Overlapping boxes always join: drawing their overlap twice only costs.
                long long cost = p.Intersect(q).empty() ? p.Union(q).area() - p.area() - q.area()
                                                        : std::numeric_limits<long long>::min();
                if (cost < bestCost) {
                    bestCost = cost;
                    bestA = a;
                    bestB = b;
                }
            }
        bool overlapping = bestCost == std::numeric_limits<long long>::min();
        // Overlaps are joined even within the limit, and a union may create new ones, hence the
        // fresh search after each join.
        if (boxes.size() < 2 || (!overlapping && boxes.size() <= most)) return boxes;
        Join(boxes, bestA, bestB);
    }
}

long long TotalArea(const std::vector<PixelBox>& boxes) {
    long long total = 0;
    for (const PixelBox& b : boxes) total += b.area();
    return total;
}

}  // namespace engine
