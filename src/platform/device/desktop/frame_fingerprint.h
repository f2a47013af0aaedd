#pragma once
// A hash of what reaches the drawing, 64 bits built up as the passes go (FNV-1a).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/device/desktop/frame_pieces.h"

namespace engine {

class FrameFingerprint {
public:
    void Add(const void* data, std::size_t bytes);
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        Add(&value, sizeof value);
    }
    template <class T>
    void Add(const std::vector<T>& values) {
        Add(values.size());
        Add(values.data(), values.size() * sizeof(T));
    }
    void Add(std::string_view text) {
        Add(text.size());
        Add(text.data(), text.size());
    }
    std::uint64_t value() const { return hash_; }

private:
    // FNV-1a.
    std::uint64_t hash_ = 14695981039346656037ull;
};

// What a frame draws: the settings of the whole frame in `fingerprint` (the screen, the sky,
// the camera, the lights, a count of uploads of textures and meshes), and every piece drawn in
// `pieces`. The passes can run without drawing to learn it, so a frame that would draw the
// same picture as the last one need not be drawn at all, and one that changes a few small
// pieces need only be drawn where they were and are.
//
// Passes draw when `draw` is set; either way they record what they would draw. With `clip`
// set, the drawing is only of the pixels in it (the GL scissor is set to it), and pieces that
// reach none of them are left out of the drawing, in the same order as ever.
struct FrameRecording {
    bool draw = true;
    FrameFingerprint fingerprint;
    FramePieces pieces;
    std::optional<PixelBox> clip;

    // Whether a piece that reaches `box` is kept: always, unless the drawing is clipped.
    bool Keeps(const PixelBox& box) const { return !clip || !clip->Intersect(box).empty(); }

    // A piece's hash.
    template <class... T>
    static std::uint64_t Hash(const T&... parts) {
        FrameFingerprint h;
        (h.Add(parts), ...);
        return h.value();
    }
};

}  // namespace engine
