/*
 * Bakes font glyphs on demand as signed distance fields into one growing single-channel image.
 * Load maps the font and bakes the question mark; Get then serves glyphs from its cache or bakes
 * them. Bake packs them left to right on shelves, GrowTo doubles the image when a shelf does not
 * fit, and PlaceOnAtlas recomputes texture coordinates from positions that growth does not change.
 */
#include "platform/device/desktop/font_atlas.h"

#include <algorithm>
#include <fstream>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

namespace {

constexpr unsigned char kOnEdge = 128;
// The value falls from 128 on the outline to 0 at kPadding pixels outside it, so the fade just
// fits the border around each glyph.
constexpr float kDistanceScale = static_cast<float>(kOnEdge) / FontAtlas::kPadding;

}  // namespace

Expected<std::unique_ptr<FontAtlas>> FontAtlas::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream is opened only to tell a file that cannot be read from one that cannot be mapped.
    if (!in) return DeviceError{"missing font: cannot read " + path};
    std::unique_ptr<FontAtlas> atlas(new FontAtlas);
    // Kept for the glyphs baked later.
    atlas->file_ = MappedFile::Open(path);
    if (!atlas->file_) return DeviceError{"unreadable font: cannot read " + path};
    atlas->info_ = std::make_unique<stbtt_fontinfo>();
    // Index 0 picks the first font when the file is a collection; a negative offset means there is
    // none.
    int offset = stbtt_GetFontOffsetForIndex(atlas->file_->data(), 0);
    if (offset < 0 || !stbtt_InitFont(atlas->info_.get(), atlas->file_->data(), offset))
        return DeviceError{"unreadable font: " + path + " is not a TrueType font"};
    // Converts font units to pixels so that ascent to descent spans kBakedLineHeight. Advances and
    // kerning use the same factor.
    atlas->scale_ = stbtt_ScaleForPixelHeight(atlas->info_.get(), kBakedLineHeight);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(atlas->info_.get(), &ascent, &descent, &lineGap);
    atlas->ascent_ = static_cast<float>(ascent) * atlas->scale_;
    atlas->pixels_.assign(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(atlas->height_), 0);
    // The stand-in for every character that cannot be shown must always be there.
    atlas->Bake(U'?');
    return atlas;
}

FontAtlas::~FontAtlas() = default;

const FontAtlas::Glyph& FontAtlas::Get(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    // Index 0 means the font lacks the character. The question mark's entry is then stored under
    // this codepoint too, so the failed search or bake is not repeated. The copy shares the same
    // place in the image.
    if (stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint)) == 0 || !Bake(codepoint))
        return glyphs_.emplace(codepoint, glyphs_.at(U'?')).first->second;
    return glyphs_.at(codepoint);
}

bool FontAtlas::Bake(char32_t codepoint) {
    int cp = static_cast<int>(codepoint);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info_.get(), cp, &advance, &bearing);
    Glyph glyph;
    glyph.advance = static_cast<float>(advance) * scale_;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf =
        stbtt_GetCodepointSDF(info_.get(), scale_, cp, kPadding, kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
    if (!sdf) {
        // No outline: a blank that only moves the pen.
        glyphs_[codepoint] = glyph;
        return true;
    }
    // Starts a new shelf below the tallest glyph of this one, with a one-pixel gap: a first shelf
    // 40 high puts the next at 41.
    if (shelfX_ + w > kWidth) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    // Room is made before copying, because growth changes height_ and with it the row of every
    // pixel. Either way out has to free the bitmap.
    if (w > kWidth || !GrowTo(shelfY_ + h)) {
        stbtt_FreeSDF(sdf, nullptr);
        return false;
    }
    // The bitmap comes top row first; the atlas keeps rows bottom-up like every texture.
    for (int y = 0; y < h; ++y) {
        // With a height of 512 and shelfY_ at 0, the bitmap's top row goes to row 511, the last in
        // memory.
        int row = height_ - 1 - (shelfY_ + y);
        for (int x = 0; x < w; ++x)
            pixels_[static_cast<std::size_t>(row) * kWidth + static_cast<std::size_t>(shelfX_ + x)] = sdf[y * w + x];
    }
    stbtt_FreeSDF(sdf, nullptr);
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    // The library measures down from the baseline, while this offset points up to the bitmap's
    // bottom edge. A yoff of -30 with h = 34 gives -4, four pixels below the baseline.
    glyph.offset = {static_cast<float>(xoff), -static_cast<float>(yoff + h)};
    glyph.atlasX = shelfX_;
    glyph.atlasY = shelfY_;
    // Needs size, atlasX and atlasY to be set already.
    PlaceOnAtlas(glyph);
    glyphs_[codepoint] = glyph;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    // Counts changes to the image, growth included; blanks return earlier and leave it alone.
    ++version_;
    return true;
}

bool FontAtlas::GrowTo(int rows) {
    if (rows <= height_) return true;
    int height = height_;
    while (height < rows) height *= 2;
    // Refuses before anything is altered, so the existing image and glyphs stay usable.
    if (height > kMaxHeight) return false;
    // Rows are kept bottom-up, so the old image goes to the top of the new one.
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(height), 0);
    // Growing from 512 to 1024 rows moves the old image up by 512 rows. Distances from the top
    // stay the same, so atlasX and atlasY remain valid.
    std::copy(pixels_.begin(), pixels_.end(),
              grown.begin() + static_cast<std::ptrdiff_t>(kWidth) * (height - height_));
    pixels_ = std::move(grown);
    height_ = height;
    // Texture coordinates are fractions of the height, so those handed out before a growth are
    // stale.
    for (auto& [codepoint, glyph] : glyphs_) PlaceOnAtlas(glyph);
    return true;
}

void FontAtlas::PlaceOnAtlas(Glyph& glyph) const {
    // Blanks occupy no part of the image and have no coordinates to compute.
    if (glyph.size.x <= 0) return;
    const float w = static_cast<float>(kWidth), h = static_cast<float>(height_);
    const float top = static_cast<float>(height_ - glyph.atlasY);
    glyph.uvMin = {static_cast<float>(glyph.atlasX) / w, (top - glyph.size.y) / h};
    // For a glyph 40 high at atlasY 0 in 512 rows, v runs from 472/512 to 1; at 1024 rows it runs
    // from 984/1024 to 1.
    glyph.uvMax = {(static_cast<float>(glyph.atlasX) + glyph.size.x) / w, top / h};
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
    // The font gives the adjustment in its own units; scaling makes it pixels at the baked size,
    // to be added to the left glyph's advance.
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(left), static_cast<int>(right))) *
           scale_;
}

}  // namespace engine
