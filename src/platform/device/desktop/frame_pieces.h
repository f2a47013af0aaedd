#pragma once
// What a frame draws, piece by piece in drawing order, each piece with the screen pixels it
// may touch: an object's mesh, a widget's or a glyph's triangle. Pieces come in groups drawn
// under one setting (a mesh batch, a run of overlay triangles of one texture). Two frames that
// agree in everything else differ in their pictures only inside the boxes of the pieces that
// differ, so only those boxes need drawing again.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/vec.h"
#include "platform/device/desktop/pixel_box.h"
#include "platform/render/mat4.h"

namespace engine {

class FramePieces {
public:
    // The screen, `width` x `height` pixels: every box is kept inside it.
    void SetScreen(int width, int height) { screen_ = {0, 0, width, height}; }
    const PixelBox& screen() const { return screen_; }

    // Starts a group drawn under the setting `look` (a hash of it).
    void BeginGroup(std::uint64_t look);
    // A piece of the current group: `hash` of everything it draws, and where.
    void Add(std::uint64_t hash, const PixelBox& box);

    // The pixels `points` reach under `clip` (a projection to clip space): the whole screen
    // when one of them lies at or behind the eye.
    PixelBox Project(const Mat4& clip, std::span<const Vec3> points) const;
    // The same for a ball.
    PixelBox ProjectBall(const Mat4& clip, Vec3 centre, float radius) const;

    // The boxes where a frame drawn as `now` may differ from one drawn as `before`, both on
    // the same screen; none when they draw the same.
    static std::vector<PixelBox> Changed(const FramePieces& before, const FramePieces& now);

private:
    struct Piece {
        std::uint64_t hash;
        PixelBox box;
    };
    struct Group {
        std::uint64_t look;
        std::size_t first, count;
        PixelBox bounds;
    };
    PixelBox screen_;
    std::vector<Group> groups_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
