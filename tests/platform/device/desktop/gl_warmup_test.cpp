/*
 * Runs the warm-up step by step against two font atlases and the sprite library until it reports
 * that it is done, then asks for the same glyphs and pictures again to show that no work is left.
 * The fixture fills the library and loads both fonts first, and leaves them unset when no device
 * opened, so a test must check the device before using them.
 */
#include "platform/device/desktop/gl_warmup.h"

#include <gtest/gtest.h>

#include "content/art/sprites.h"
#include "desktop_fixture.h"
#include "platform/device/desktop/gl_renderer.h"

namespace engine::test {
namespace {

class GlWarmupTest : public DesktopTest {
protected:
    void SetUp() override {
        Open();
        if (!device_) return;
        content::art::RegisterSprites(library());
        regular_ = std::move(FontAtlas::Load(RendererFonts{}.regular).value());
        bold_ = std::move(FontAtlas::Load(RendererFonts{}.bold).value());
    }
    TextureLibrary& library() { return engine_.System<TextureLibrary>(); }

    std::unique_ptr<FontAtlas> regular_, bold_;
};

TEST_F(GlWarmupTest, MakesEveryPrintableGlyphThenSendsEachPictureOnceAndStops) {
    if (!device_) return;
    GlTextures textures;
    GlWarmup warmup;
    // Rounds up so that a last, partly filled step counts: the range holds 95 characters, so 10 a
    // step would give (94 + 10) / 10 = 10 steps.
    int glyphSteps = (U'~' - U' ' + GlWarmup::kGlyphsPerStep) / GlWarmup::kGlyphsPerStep;
    int steps = 0;
    while (warmup.Step(*regular_, *bold_, textures, library())) {
        ++steps;
        ASSERT_LT(steps, 1000) << "the warm-up never ends";
    }
    EXPECT_EQ(steps, glyphSteps + static_cast<int>(library().size()));
    EXPECT_EQ(textures.uploadCount(), 0u) << "pictures sent ahead change no frame";
    EXPECT_FALSE(warmup.Step(*regular_, *bold_, textures, library())) << "and it stays done";

    // Nothing is left for a first drawing to make.
    auto regularVersion = regular_->version(), boldVersion = bold_->version();
    // An atlas version that moved here would mean a glyph was still missing.
    for (char32_t c = U' '; c <= U'~'; ++c) {
        regular_->Get(c);
        bold_->Get(c);
    }
    EXPECT_EQ(regular_->version(), regularVersion);
    EXPECT_EQ(bold_->version(), boldVersion);
    for (std::string_view id : content::art::sprite::kAll) EXPECT_NE(textures.Image(library(), id), 0u) << id;
    EXPECT_EQ(textures.uploadCount(), 0u) << "each picture was sent already";
}

}  // namespace
}  // namespace engine::test
