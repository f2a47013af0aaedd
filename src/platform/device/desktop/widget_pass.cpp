#include "platform/device/desktop/widget_pass.h"

#include <algorithm>
#include <optional>

#include "platform/device/desktop/mip_chain.h"
#include "platform/device/desktop/text_layout.h"
#include "platform/render/texture_library.h"
#include "platform/ui/image.h"
#include "platform/ui/image_shape.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_draw_order.h"

namespace engine {

namespace {

// The region as the rectangle it is, when it is one (whole, or filled along one side).
std::optional<Rect> AsRectangle(const std::vector<Vec2>& region) {
    if (region.size() != 4) return std::nullopt;
    const Vec2 a = region[0], c = region[2];
    if (region[1].x != c.x || region[1].y != a.y || region[3].x != a.x || region[3].y != c.y) return std::nullopt;
    return Rect{a, c};
}

// Of a picture `texels` in size drawn `drawn` in size, how many of its pixels come to a screen
// pixel along the side it is shrunk the most.
float TexelsPerPixel(Vec2 texels, Vec2 drawn) {
    const float across = drawn.x > 0 ? texels.x / drawn.x : 0, up = drawn.y > 0 ? texels.y / drawn.y : 0;
    return std::max(across, up);
}

// Where a point of the unit square (the texture's coordinates) lies on the screen.
Vec2 OnScreen(Rect rect, Vec2 unit) {
    const Vec2 size = rect.size();
    return {rect.min.x + unit.x * size.x, rect.min.y + unit.y * size.y};
}

// A picture of one colour per row, over `part` of the unit square of `rect`, as bands of vertex
// colours.
void AddRamp(const std::vector<RampStop>& ramp, Rect part, Color tint, Rect rect, OverlayBatch& batch) {
    const OverlayBatch::Look flat{0, GlTextures::Edges::oneLevel, OverlayBatch::Mode::flat};
    std::vector<float> cuts{part.min.y};
    for (const RampStop& s : ramp)
        if (s.v > part.min.y && s.v < part.max.y) cuts.push_back(s.v);
    cuts.push_back(part.max.y);
    auto vertex = [&](float u, float v) {
        const Color c = ColourAt(ramp, v);
        const Vec2 p = OnScreen(rect, {u, v});
        return OverlayVertex{{p.x, p.y, 0}, {u, v},
                             {tint.r * c.r, tint.g * c.g, tint.b * c.b, tint.a * c.a}};
    };
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        batch.AddQuad(flat, vertex(part.min.x, cuts[i]), vertex(part.max.x, cuts[i]), vertex(part.max.x, cuts[i + 1]),
                      vertex(part.min.x, cuts[i + 1]));
}

void AddImage(const Image& image, const DrawnGraphic& drawn, const TextureLibrary* library, OverlayBatch& batch,
              GlTextures& textures) {
    std::vector<Vec2> region = FillRegion(image);
    if (region.size() < 3) return;
    const Texture* sprite = library && !image.sprite.empty() ? library->Find(image.sprite) : nullptr;
    GLuint texture = sprite ? textures.Image(*library, image.sprite) : 0;
    Rect rect = DrawnRect(image, drawn.layout.rect, sprite ? sprite->aspect() : 0);
    const std::vector<RampStop>* ramp = sprite ? textures.Ramp(image.sprite) : nullptr;
    // A plain fill (no sprite) is one band of the widget's colour.
    static const std::vector<RampStop> kPlain{{0, Color::White()}, {1, Color::White()}};
    if (!sprite) ramp = &kPlain;
    if (const std::optional<Rect> part = AsRectangle(region); ramp && part)
        return AddRamp(*ramp, *part, drawn.color, rect, batch);
    if (!texture) texture = textures.white();
    auto corner = [&](Vec2 unit) {
        const Vec2 p = OnScreen(rect, unit);
        return OverlayVertex{{p.x, p.y, 0}, unit, drawn.color};
    };
    // A sprite is stretched over the whole rectangle.
    const int level = sprite ? LevelToRead(TexelsPerPixel({static_cast<float>(sprite->width),
                                                           static_cast<float>(sprite->height)},
                                                          rect.size()),
                                           sprite->width, sprite->height)
                             : 0;
    OverlayBatch::Look look{texture, GlTextures::Edges::oneLevel, OverlayBatch::Mode::picture, level};
    // The region is a fan around its first point.
    for (std::size_t i = 1; i + 1 < region.size(); ++i)
        batch.Add(look, corner(region[0]), corner(region[i]), corner(region[i + 1]));
}

void AddGlyphs(const std::vector<GlyphQuad>& quads, Vec2 shift, Color color, const OverlayBatch::Look& look,
               OverlayBatch& batch) {
    for (const GlyphQuad& q : quads) {
        Vec2 a = q.min + shift, b = q.max + shift;
        batch.AddQuad(look, {{a.x, a.y, 0}, q.uvMin, color}, {{b.x, a.y, 0}, {q.uvMax.x, q.uvMin.y}, color},
                      {{b.x, b.y, 0}, q.uvMax, color}, {{a.x, b.y, 0}, {q.uvMin.x, q.uvMax.y}, color});
    }
}

// How far the shadow falls, as a share of the line height (at least a pixel).
constexpr float kShadowShare = 0.05f;

void AddText(const Text& text, const DrawnGraphic& drawn, FontAtlas& font, OverlayBatch& batch, GlTextures& textures) {
    if (text.text.empty()) return;
    float lineHeight = text.fontSize * drawn.layout.pixelsPerUnit.y;
    auto quads = LayOutText(font, text.text, lineHeight, drawn.layout.rect, text.alignment);
    if (quads.empty()) return;
    const GLuint atlas = textures.Font(font);
    // Every glyph of a text is drawn at one size.
    const GlyphQuad& q = quads.front();
    const float shrunk = TexelsPerPixel({(q.uvMax.x - q.uvMin.x) * static_cast<float>(font.width()),
                                         (q.uvMax.y - q.uvMin.y) * static_cast<float>(font.height())},
                                        q.max - q.min);
    OverlayBatch::Look look{atlas, GlTextures::Edges::oneLevel, OverlayBatch::Mode::distanceField,
                            LevelToRead(shrunk, font.width(), font.height())};
    if (text.shadow.a > 0) {
        Color shade = text.shadow;
        shade.a *= drawn.color.a;
        const float d = std::max(1.0f, lineHeight * kShadowShare);
        AddGlyphs(quads, {d, -d}, shade, look, batch);
    }
    AddGlyphs(quads, {0, 0}, drawn.color, look, batch);
}

}  // namespace

int DrawWidgets(Engine& engine, int width, int height, WidgetFonts fonts, OverlayBatch& batch, GlTextures& textures,
                FrameRecording& recording) {
    const TextureLibrary* library = engine.FindSystem<TextureLibrary>();
    const std::vector<DrawnGraphic> graphics = GraphicsInDrawOrder(engine);
    for (const DrawnGraphic& drawn : graphics)
        if (const auto* text = dynamic_cast<const Text*>(drawn.graphic); text && drawn.color.a > 0)
            BakeGlyphs(text->bold ? fonts.bold : fonts.regular, text->text);
    for (const DrawnGraphic& drawn : graphics) {
        if (drawn.color.a <= 0) continue;
        if (const auto* image = dynamic_cast<const Image*>(drawn.graphic))
            AddImage(*image, drawn, library, batch, textures);
        else if (const auto* text = dynamic_cast<const Text*>(drawn.graphic))
            AddText(*text, drawn, text->bold ? fonts.bold : fonts.regular, batch, textures);
    }
    // Screen pixels, y up, as the layout gives them. The widgets lie over everything the world
    // drew, so they are drawn without the depth test: the software rasteriser then reads no
    // depth for their pixels, and the depth buffer is not cleared for them either.
    Mat4 pixels = Mat4::Orthographic(0, static_cast<float>(width), 0, static_cast<float>(height), 0, 1);
    if (!recording.draw) return batch.Flush(pixels, textures, recording);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return batch.Flush(pixels, textures, recording);
}

}  // namespace engine
