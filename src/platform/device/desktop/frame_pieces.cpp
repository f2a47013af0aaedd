/*
 * Records a frame as groups of hashed pieces with their pixel boxes, and compares two such
 * records. SetScreen has to come before Project, which clips to the screen and falls back on it.
 * Groups and pieces are matched by their position in the lists, so both frames must be recorded in
 * the same order for a small change to give small boxes.
 */
#include "platform/device/desktop/frame_pieces.h"

#include <cmath>

namespace engine {

namespace {

// Nearer the eye than this (in clip w) a point has no sensible image on the screen.
constexpr float kNearestW = 1e-4f;

}  // namespace

void FramePieces::BeginGroup(std::uint64_t look) {
    groups_.push_back({look, pieces_.size(), 0, {}});
}

void FramePieces::Add(std::uint64_t hash, const PixelBox& box) {
    // A piece added before any group opens one with look 0, so groups_.back() is valid.
    if (groups_.empty()) BeginGroup(0);
    pieces_.push_back({hash, box});
    Group& g = groups_.back();
    ++g.count;
    g.bounds = g.bounds.Union(box);
}

PixelBox FramePieces::Project(const Mat4& clip, std::span<const Vec3> points) const {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (Vec3 p : points) {
        float x = clip(0, 0) * p.x + clip(0, 1) * p.y + clip(0, 2) * p.z + clip(0, 3);
        float y = clip(1, 0) * p.x + clip(1, 1) * p.y + clip(1, 2) * p.z + clip(1, 3);
        float w = clip(3, 0) * p.x + clip(3, 1) * p.y + clip(3, 2) * p.z + clip(3, 3);
        // Dividing by a tiny or negative w would give a wild or mirrored position. Written as a
        // negated test, it also catches NaN.
        if (!(w > kNearestW)) return screen_;
        minX = std::min(minX, x / w);
        maxX = std::max(maxX, x / w);
        minY = std::min(minY, y / w);
        maxY = std::max(maxY, y / w);
    }
    if (points.empty()) return {};
    // From device coordinates to pixels, a pixel more all round for the rasteriser's rounding
    // and for smoothing that reads a neighbouring pixel.
    auto pixel = [](float ndc, int size) { return (ndc + 1) * 0.5f * static_cast<float>(size); };
    // Converting a float outside int's range is undefined, so it is clamped first.
    auto clampInt = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    // On a screen 540 wide, x from -0.5 to 0.25 gives pixels 135 to 337.5, so the box runs from
    // 134 to 339.
    PixelBox box{clampInt(std::floor(pixel(minX, screen_.x1))) - 1, clampInt(std::floor(pixel(minY, screen_.y1))) - 1,
                 clampInt(std::ceil(pixel(maxX, screen_.x1))) + 1, clampInt(std::ceil(pixel(maxY, screen_.y1))) + 1};
    return box.Intersect(screen_);
}

PixelBox FramePieces::ProjectBall(const Mat4& clip, Vec3 c, float r) const {
    // The corners of the cube around the ball: the box may be larger than the ball's image but not
    // smaller.
    const Vec3 corners[8] = {c + Vec3{-r, -r, -r}, c + Vec3{r, -r, -r}, c + Vec3{-r, r, -r}, c + Vec3{r, r, -r},
                             c + Vec3{-r, -r, r},  c + Vec3{r, -r, r},  c + Vec3{-r, r, r},  c + Vec3{r, r, r}};
    return Project(clip, corners);
}

std::vector<PixelBox> FramePieces::Changed(const FramePieces& before, const FramePieces& now) {
    if (before.screen_ != now.screen_ || before.groups_.size() != now.groups_.size()) return {now.screen_};
    std::vector<PixelBox> changed;
    for (std::size_t g = 0; g < now.groups_.size(); ++g) {
        const Group& a = before.groups_[g];
        const Group& b = now.groups_[g];
        if (a.look != b.look || a.count != b.count) {
            // The group drawn otherwise: whatever it covered, before or now.
            PixelBox both = a.bounds.Union(b.bounds);
            if (!both.empty()) changed.push_back(both);
            continue;
        }
        for (std::size_t i = 0; i < a.count; ++i) {
            const Piece& p = before.pieces_[a.first + i];
            // Each side uses its own start: if the group before went from 3 pieces to 4, this one
            // starts at 3 in one list and 4 in the other.
            const Piece& q = now.pieces_[b.first + i];
            if (p.hash == q.hash && p.box == q.box) continue;
            // The old place needs drawing again to remove the piece, the new one to show it.
            if (!p.box.empty()) changed.push_back(p.box);
            if (!q.box.empty()) changed.push_back(q.box);
        }
    }
    return changed;
}

}  // namespace engine
