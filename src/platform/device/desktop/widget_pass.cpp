#include "platform/device/desktop/widget_pass.h"

#include <algorithm>

#include "platform/device/desktop/text_layout.h"
#include "platform/render/texture_library.h"
#include "platform/ui/image.h"
#include "platform/ui/image_shape.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_draw_order.h"

namespace engine {

namespace {

void AddImage(const Image& image, const DrawnGraphic& drawn, const TextureLibrary* library, OverlayBatch& batch,
              GlTextures& textures) {
    std::vector<Vec2> region = FillRegion(image);
    if (region.size() < 3) return;
    const Texture* sprite = library && !image.sprite.empty() ? library->Find(image.sprite) : nullptr;
    GLuint texture = sprite ? textures.Image(*library, image.sprite) : textures.white();
    Rect rect = DrawnRect(image, drawn.layout.rect, sprite ? sprite->aspect() : 0);
    Vec2 size = rect.size();
    auto corner = [&](Vec2 unit) {
        return OverlayVertex{{rect.min.x + unit.x * size.x, rect.min.y + unit.y * size.y, 0}, unit, drawn.color};
    };
    // The white fill has one pixel; a sprite is stretched over the whole rectangle.
    const bool enlarged = !sprite || (size.x >= static_cast<float>(sprite->width) &&
                                      size.y >= static_cast<float>(sprite->height));
    OverlayBatch::Look look{texture, enlarged ? GlTextures::Edges::enlarged : GlTextures::Edges::clamp,
                            OverlayBatch::Mode::picture};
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
    OverlayBatch::Look look{textures.Font(font), GlTextures::Edges::clamp, OverlayBatch::Mode::distanceField};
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
