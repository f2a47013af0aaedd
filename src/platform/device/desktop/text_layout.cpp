/*
 * LayOutText turns UTF-8 into code points, splits them into lines, measures each line to find its
 * start, then walks it again to place the quads. Font metrics are in baked pixels and are
 * multiplied by one scale into the caller's units. LineWidth and the placing loop must add
 * advances and kerning alike, or centred and right-aligned lines drift.
 */
#include "platform/device/desktop/text_layout.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;

enum class Column { left, center, right };
enum class Row { upper, middle, lower };

Column ColumnOf(Text::Alignment a) {
    switch (a) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::MiddleLeft:
        case Text::Alignment::LowerLeft:
            return Column::left;
        case Text::Alignment::UpperRight:
        case Text::Alignment::MiddleRight:
        case Text::Alignment::LowerRight:
            return Column::right;
        default:
            return Column::center;
    }
}

Row RowOf(Text::Alignment a) {
    switch (a) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::UpperCenter:
        case Text::Alignment::UpperRight:
            return Row::upper;
        case Text::Alignment::LowerLeft:
        case Text::Alignment::LowerCenter:
        case Text::Alignment::LowerRight:
            return Row::lower;
        default:
            return Row::middle;
    }
}

// Empty text still gives one empty line, and "a\n" gives two, so a trailing break counts towards
// the block's height. Dropping '\r' makes "\r\n" a single break.
std::vector<std::u32string> Lines(const std::u32string& text) {
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n')
            lines.emplace_back();
        else if (c != U'\r')
            lines.back() += c;
    }
    return lines;
}

// Width of a line in baked pixels.
float LineWidth(FontAtlas& font, const std::u32string& line) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        width += font.Get(line[i]).advance;
        // Kerning belongs to a pair, so nothing follows the last character.
        if (i + 1 < line.size()) width += font.Kerning(line[i], line[i + 1]);
    }
    return width;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits tell how many continuation bytes follow; -1 marks a byte that cannot
        // start a sequence.
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xe ? 2 : (byte >> 3) == 0x1e ? 3 : -1;
        // The last byte needed is at i + extra, so with 2 bytes left a lead that wants 2 more is
        // cut short.
        bool cutShort = extra > 0 && i + static_cast<std::size_t>(extra) >= text.size();
        if (extra < 0 || cutShort) {
            out += kReplacement;
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. For
        // 0xc3 0xa9 that is 3, and (3 << 6) | 0x29 gives U+00E9.
        char32_t cp = extra == 0 ? byte : static_cast<char32_t>(byte & (0x3f >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xc0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3f);
        }
        if (!valid) {
            out += kReplacement;
            // Skipping just the lead byte lets the next one be read afresh: 0xc3 followed by 'A'
            // gives U+FFFD, then 'A'.
            ++i;
            continue;
        }
        out += cp;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void BakeGlyphs(FontAtlas& font, std::string_view text) {
    for (char32_t c : DecodeUtf8(text))
        if (c != U'\n') font.Get(c);
}

std::vector<GlyphQuad> LayOutText(FontAtlas& font, std::string_view text, float lineHeight, Rect rect,
                                  Text::Alignment alignment) {
    std::vector<GlyphQuad> quads;
    if (lineHeight <= 0) return quads;
    float scale = lineHeight / FontAtlas::kBakedLineHeight;
    std::vector<std::u32string> lines = Lines(DecodeUtf8(text));
    // `top` is the upper edge of the first line. Two lines of 20 in a rectangle from y = 0 to 100
    // make a block of 40, so top is 100, 70 or 40 for upper, middle and lower.
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = rect.max.y;
    switch (RowOf(alignment)) {
        case Row::upper:
            break;
        case Row::middle:
            top = rect.center().y + blockHeight / 2;
            break;
        case Row::lower:
            top = rect.min.y + blockHeight;
            break;
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::u32string& line = lines[l];
        float width = LineWidth(font, line) * scale;
        float x = rect.min.x;
        if (ColumnOf(alignment) == Column::center) x = rect.center().x - width / 2;
        if (ColumnOf(alignment) == Column::right) x = rect.max.x - width;
        // With y up, each further line is subtracted, and the ascent leads from the line's top
        // down to its baseline.
        float baseline = top - lineHeight * static_cast<float>(l) - font.ascent() * scale;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const FontAtlas::Glyph& g = font.Get(line[i]);
            // A glyph without width, such as a space, makes no quad but still moves x on.
            if (g.size.x > 0) {
                Vec2 min{x + g.offset.x * scale, baseline + g.offset.y * scale};
                quads.push_back({min, min + g.size * scale, g.uvMin, g.uvMax});
            }
            x += g.advance * scale;
            if (i + 1 < line.size()) x += font.Kerning(line[i], line[i + 1]) * scale;
        }
    }
    return quads;
}

}  // namespace engine
