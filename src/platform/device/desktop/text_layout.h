#pragma once
// Lays a text out as glyph quads: lines split at '\n', each line `lineHeight` high, placed in a
// rectangle by the alignment. Works in any units with y up: screen pixels for widgets, world
// units for labels standing in the scene.
#include <string_view>
#include <vector>

#include "platform/device/desktop/font_atlas.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace engine {

struct GlyphQuad {
    Vec2 min, max;
    Vec2 uvMin, uvMax;
};

// Decodes UTF-8; a malformed byte reads as U+FFFD (shown as the font's stand-in).
std::u32string DecodeUtf8(std::string_view text);

// Bakes every glyph of `text` not in the atlas yet. A batch of texts drawn with one upload of
// the atlas bakes all of them first, since a new glyph may grow the atlas and so move the
// coordinates of quads already laid out.
void BakeGlyphs(FontAtlas& font, std::string_view text);

std::vector<GlyphQuad> LayOutText(FontAtlas& font, std::string_view text, float lineHeight, Rect rect,
                                  Text::Alignment alignment);

}  // namespace engine
