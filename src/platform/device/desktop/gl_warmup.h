#pragma once
// What a page's first drawings would otherwise make while the player waits (a new glyph is a
// distance field to work out, a picture is painted and sent with its mipmaps): the fonts'
// printable glyphs and every picture of the library, made a little at a time ahead of use.
#include "platform/device/desktop/font_atlas.h"
#include "platform/device/desktop/gl_textures.h"
#include "platform/render/texture_library.h"

namespace engine {

class GlWarmup {
public:
    // Glyphs baked in one step, of each font.
    static constexpr int kGlyphsPerStep = 2;

    // One step: the next few glyphs of both fonts, or else one picture not sent yet. False
    // once there is nothing left to make.
    bool Step(FontAtlas& regular, FontAtlas& bold, GlTextures& textures, const TextureLibrary& library);

private:
    char32_t next_ = U' ';
};

}  // namespace engine
