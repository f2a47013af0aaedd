/*
 * Checks text from font file to placed glyphs: loading a font, baking glyphs into an atlas of
 * distances, decoding UTF-8 and laying out lines as quads. The atlas bakes a glyph when it is
 * first asked for and grows when it is full, so texture coordinates hold only for the atlas size
 * at which they were fetched. Layout tests measure the bounds of the returned quads against the
 * rectangle they were given, with y pointing up.
 */
#include "platform/device/desktop/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "platform/device/desktop/gl_renderer.h"

namespace engine {
namespace {

std::unique_ptr<FontAtlas> Font() {
    // Loads the renderer's default regular font. A failure is recorded here with its message, but
    // EXPECT does not stop the test, so callers must still assert that the pointer is not null.
    auto font = FontAtlas::Load(RendererFonts{}.regular);
    EXPECT_TRUE(font) << font.error();
    return font ? std::move(font.value()) : nullptr;
}

Rect Extent(const std::vector<GlyphQuad>& quads) {
    // Starts from the first quad rather than from zero, which would pull the bounds towards the
    // origin. The list must not be empty; callers check its size first.
    Rect r{quads.front().min, quads.front().max};
    for (const GlyphQuad& q : quads) {
        r.min = {std::min(r.min.x, q.min.x), std::min(r.min.y, q.min.y)};
        r.max = {std::max(r.max.x, q.max.x), std::max(r.max.y, q.max.y)};
    }
    return r;
}

TEST(FontAtlas, AMissingFontIsAClearError) {
    auto font = FontAtlas::Load("/nonexistent/Sans.ttf");
    ASSERT_FALSE(font);
    EXPECT_NE(font.error().find("missing font"), std::string::npos);
    EXPECT_NE(font.error().find("/nonexistent/Sans.ttf"), std::string::npos);
}

TEST(FontAtlas, AnEmptyOrForeignFileIsAClearErrorNotARead) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("rb-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c : {Case{"empty.ttf", ""}, Case{"text.ttf", "not a font at all"}}) {
        SCOPED_TRACE(c.name);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        auto font = FontAtlas::Load((dir / c.name).string());
        ASSERT_FALSE(font);
        EXPECT_NE(font.error().find("unreadable font"), std::string::npos) << font.error();
    }
    std::filesystem::remove_all(dir);
}

TEST(FontAtlas, BakesGlyphsOnDemandAndShowsUnknownCharactersAsAQuestionMark) {
    auto font = Font();
    ASSERT_TRUE(font);
    // The version tells whether the atlas has changed: it must rise when a glyph is baked and stay
    // put when the glyph is already there.
    std::uint64_t start = font->version();
    const FontAtlas::Glyph& a = font->Get(U'A');
    EXPECT_GT(font->version(), start);
    EXPECT_GT(a.size.x, 0);
    EXPECT_GT(a.advance, 0);
    std::uint64_t afterA = font->version();
    font->Get(U'A');
    EXPECT_EQ(font->version(), afterA) << "baked once";
    EXPECT_EQ(font->Get(U' ').size.x, 0) << "a space has nothing to draw";
    EXPECT_GT(font->Get(U' ').advance, 0);
    // A private-use code point that the font is expected to lack. Sharing uvMin with the question
    // mark shows that both use the same place in the atlas.
    const FontAtlas::Glyph& unknown = font->Get(char32_t{0x10fff0});
    const FontAtlas::Glyph& question = font->Get(U'?');
    EXPECT_EQ(unknown.uvMin, question.uvMin);
    // Inside a glyph's outline the field is above one half.
    int inside = 0;
    for (std::uint8_t d : font->pixels()) inside += d > 128;
    EXPECT_GT(inside, 0);
}

// The distances under a glyph's texture coordinates, row by row.
std::vector<std::uint8_t> PixelsUnder(const FontAtlas& font, const FontAtlas::Glyph& g) {
    std::vector<std::uint8_t> out;
    // Texture coordinates are fractions of the atlas's current size, so the glyph must have been
    // fetched since the atlas last grew. Rounding is needed because a product such as 12.9999
    // would be cut to 12 and shift the block by a pixel.
    const int x0 = static_cast<int>(std::lround(g.uvMin.x * static_cast<float>(font.width())));
    const int y0 = static_cast<int>(std::lround(g.uvMin.y * static_cast<float>(font.height())));
    const int x1 = static_cast<int>(std::lround(g.uvMax.x * static_cast<float>(font.width())));
    const int y1 = static_cast<int>(std::lround(g.uvMax.y * static_cast<float>(font.height())));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            out.push_back(font.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(font.width()) +
                                        static_cast<std::size_t>(x)]);
    return out;
}

TEST(FontAtlas, GrowsWhenFullAndEveryGlyphStillPointsAtItsOwnPixels) {
    auto font = Font();
    ASSERT_TRUE(font);
    const int firstHeight = font->height();
    // A copy of the distances themselves, not of the coordinates: growing changes the latter. Row
    // 10 of 100 lies at 0.1, but at 0.05 once the height is 200.
    const std::vector<std::uint8_t> a = PixelsUnder(*font, font->Get(U'A'));
    ASSERT_FALSE(a.empty());
    std::string many;
    // 94 printable ASCII characters here and 64 accented Latin ones and signs below, enough to
    // overflow the first atlas.
    for (char32_t c = U'!'; c <= U'~'; ++c) many += static_cast<char>(c);
    BakeGlyphs(*font, many);
    for (char32_t c = 0xc0; c <= 0xff; ++c) font->Get(c);
    EXPECT_GT(font->height(), firstHeight) << "a full atlas grows";
    EXPECT_EQ(font->pixels().size(), static_cast<std::size_t>(font->width()) * static_cast<std::size_t>(font->height()));
    // The glyph is fetched again so that its coordinates match the new height; the pixels under
    // them must be those from before.
    EXPECT_EQ(PixelsUnder(*font, font->Get(U'A')), a) << "a glyph baked before the atlas grew";
    EXPECT_NE(font->Get(U'\u00e9').uvMin, font->Get(U'?').uvMin) << "a glyph baked after it grew has its own place";
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("Ab"), U"Ab");
    // 0xc3 0xa9 carries the bits 3 and 41, and 3 * 64 + 41 = 233, which is 0xe9. A hex escape in a
    // literal takes in all hex digits that follow, so the letters after the escapes here must lie
    // outside a to f.
    EXPECT_EQ(DecodeUtf8("\xc3\xa9t\xc3\xa9"), U"\u00e9t\u00e9");
    EXPECT_EQ(DecodeUtf8("\xe2\x82\xac"), U"\u20ac");
    // 0xff never occurs in UTF-8. It costs one replacement character and the z after it survives.
    EXPECT_EQ(DecodeUtf8("a\xffz"), U"a\ufffdz");
    EXPECT_EQ(DecodeUtf8("\xc3"), U"\ufffd") << "cut short";
}

TEST(TextLayout, AlignsTheTextInsideItsRectangle) {
    auto font = Font();
    ASSERT_TRUE(font);
    const Rect box{{100, 100}, {500, 300}};
    struct Case {
        Text::Alignment alignment;
        int column, row;  // -1 left or lower, 0 middle, 1 right or upper
    };
    for (Case c : {Case{Text::Alignment::UpperLeft, -1, 1}, Case{Text::Alignment::MiddleCenter, 0, 0},
                   Case{Text::Alignment::LowerRight, 1, -1}, Case{Text::Alignment::UpperRight, 1, 1},
                   Case{Text::Alignment::LowerLeft, -1, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto quads = LayOutText(*font, "Road", 40, box, c.alignment);
        // One quad a letter; this also guarantees Extent a first quad.
        ASSERT_EQ(quads.size(), 4u);
        Rect e = Extent(quads);
        // Which edge (or the middle) of the text should meet the same edge of the box.
        auto pick = [](int side, float low, float middle, float high) {
            return side < 0 ? low : side > 0 ? high : middle;
        };
        // UpperLeft compares the text's left edge with 100 and its top with 300; MiddleCenter
        // compares its centre with (300, 200).
        EXPECT_NEAR(pick(c.column, e.min.x, e.center().x, e.max.x),
                    pick(c.column, box.min.x, box.center().x, box.max.x), 6);
        EXPECT_NEAR(pick(c.row, e.min.y, e.center().y, e.max.y), pick(c.row, box.min.y, box.center().y, box.max.y), 12);
    }
}

TEST(TextLayout, LinesStackDownwardsAndSizeFollowsTheLineHeight) {
    auto font = Font();
    ASSERT_TRUE(font);
    auto one = LayOutText(*font, "8", 40, Rect{{0, 0}, {400, 400}}, Text::Alignment::UpperLeft);
    auto two = LayOutText(*font, "8\n8", 40, Rect{{0, 0}, {400, 400}}, Text::Alignment::UpperLeft);
    auto big = LayOutText(*font, "8", 80, Rect{{0, 0}, {400, 400}}, Text::Alignment::UpperLeft);
    ASSERT_EQ(two.size(), 2u);
    // The first line has the larger y, and the two are apart by exactly the size passed in, 40.
    // The same glyph on both lines lets the quads be compared directly.
    EXPECT_NEAR(two[0].min.y - two[1].min.y, 40, 0.01f);
    EXPECT_NEAR(two[0].min.x, two[1].min.x, 0.01f);
    EXPECT_NEAR(big[0].max.y - big[0].min.y, 2 * (one[0].max.y - one[0].min.y), 0.01f);
    // Size zero gives no quads at all rather than quads without area.
    EXPECT_TRUE(LayOutText(*font, "8", 0, Rect{}, Text::Alignment::UpperLeft).empty());
}

}  // namespace
}  // namespace engine
