#pragma once
// What a frame draws, boiled down to 64 bits as the passes go: every vertex, matrix, colour,
// texture and setting that reaches a draw call, and a count of uploads (a texture or mesh that
// changed). The passes can run without drawing to learn it, so a frame that would draw the
// same picture as the last one need not be drawn at all.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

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

// Passes draw when `draw` is set; either way they add what they would draw to `fingerprint`.
struct FrameRecording {
    bool draw = true;
    FrameFingerprint fingerprint;
};

}  // namespace engine
