#pragma once
// One font's glyphs as signed distance fields in a single-channel atlas: sharp at any text size
// from one bake. Glyphs are made the first time they are asked for, so start-up pays only for
// the text it shows; the atlas's version grows with each new glyph so the device knows to
// upload it again. The atlas starts a few rows of glyphs high and doubles its height when it
// is full (every glyph's texture coordinates move then), so the few dozen characters a game
// shows do not hold a texture sized for hundreds, on the CPU and again in the driver.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/vec.h"
#include "platform/device/desktop/expected.h"
#include "platform/device/desktop/mapped_file.h"

struct stbtt_fontinfo;

namespace engine {

class FontAtlas {
public:
    struct Glyph {
        // Where the glyph's quad sits from the pen on the baseline, in pixels of the baked
        // size, y up; empty for a blank (a space).
        Vec2 offset, size;
        Vec2 uvMin, uvMax;
        float advance = 0;
        // Its top left corner in the atlas, in pixels down from the top row.
        int atlasX = 0, atlasY = 0;
    };

    // Glyphs are baked for lines this many pixels high (ascent to descent).
    static constexpr float kBakedLineHeight = 48;
    // The distance field's reach beyond a glyph's outline, in baked pixels.
    static constexpr int kPadding = 6;

    // A missing or unreadable file is an error naming it.
    static Expected<std::unique_ptr<FontAtlas>> Load(const std::string& path);
    ~FontAtlas();

    // Characters the font has no glyph for, and those that no longer fit, show as '?'. A new
    // glyph may grow the atlas, which moves the texture coordinates of every glyph: bake a
    // batch's glyphs (BakeGlyphs in text_layout.h) before reading any of their coordinates.
    const Glyph& Get(char32_t codepoint);
    // Extra advance between two characters, in baked pixels.
    float Kerning(char32_t left, char32_t right) const;
    // From the baseline up to the top of the line, in baked pixels.
    float ascent() const { return ascent_; }

    int width() const { return kWidth; }
    int height() const { return height_; }
    // width() x height() distances, rows from the bottom up; 128 is on the outline, more is
    // inside.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint64_t version() const { return version_; }

private:
    static constexpr int kWidth = 1024;
    static constexpr int kFirstHeight = 64;
    static constexpr int kMaxHeight = 1024;
    FontAtlas() = default;
    bool Bake(char32_t codepoint);
    // Doubles the height until `rows` fit, keeping the glyphs where they are from the top.
    bool GrowTo(int rows);
    void PlaceOnAtlas(Glyph& glyph) const;

    std::unique_ptr<MappedFile> file_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float scale_ = 1;
    float ascent_ = 0;
    int height_ = kFirstHeight;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    // Shelf packing: glyphs fill rows left to right, from the top of the image down.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace engine
