/*
 * Paints the sprite set into a fresh engine's texture library for each test and reads the raw
 * bytes back. The tests look at a few telling pixels, such as centres, corners and one row across
 * an edge, so a shape can be redrawn as long as those properties hold. Lookup goes through one
 * helper that turns a missing id into a reported failure.
 */
#include "content/art/sprites.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/engine.h"

namespace content::art {
namespace {

struct Pixel {
    int r, g, b, a;
};

// Pixels are stored row by row, four bytes each in the order red, green, blue, alpha. In a texture
// 128 wide, pixel (64, 60) starts at byte (60 * 128 + 64) * 4 = 30976. The coordinates are not
// checked, so they must lie inside the texture.
Pixel At(const engine::Texture& t, int x, int y) {
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4;
    return {t.Pixels()[i], t.Pixels()[i + 1], t.Pixels()[i + 2], t.Pixels()[i + 3]};
}

class Sprites : public ::testing::Test {
protected:
    void SetUp() override { RegisterSprites(library()); }
    engine::TextureLibrary& library() { return engine_.System<engine::TextureLibrary>(); }
    const engine::Texture& Get(std::string_view id) {
        const engine::Texture* t = library().Find(id);
        if (!t) ADD_FAILURE() << "no sprite " << id;
        // Static because a reference to it is returned and must outlive the call. It lets the test
        // carry on after the failure has been recorded.
        static const engine::Texture empty{1, 1, {0, 0, 0, 0}, 0};
        return t ? *t : empty;
    }
    engine::Engine engine_;
};

TEST_F(Sprites, EveryIdIsRegisteredOnceWithVisibleContent) {
    std::set<std::string_view> unique(sprite::kAll.begin(), sprite::kAll.end());
    // A set drops duplicates, so equal sizes prove that no id is listed twice.
    EXPECT_EQ(unique.size(), sprite::kAll.size());
    EXPECT_EQ(library().size(), sprite::kAll.size());
    for (std::string_view id : sprite::kAll) {
        SCOPED_TRACE(std::string(id));
        const engine::Texture& t = Get(id);
        ASSERT_EQ(t.Pixels().size(), static_cast<std::size_t>(t.width * t.height * 4));
        int visible = 0;
        // Starting at byte 3 and stepping by 4 visits only the alpha values.
        for (std::size_t i = 3; i < t.Pixels().size(); i += 4) visible += t.Pixels()[i] > 100;
        // At least a twentieth must show: a 128 by 128 sprite has 16384 pixels and needs more than
        // 819 visible ones.
        EXPECT_GT(visible, t.width * t.height / 20) << "mostly see-through";
    }
}

TEST_F(Sprites, SizesSuitTheirUse) {
    struct Size {
        std::string_view id;
        int width, height;
    };
    for (Size s :
         {Size{sprite::kStar, 128, 128}, Size{sprite::kSettings, 128, 128}, Size{sprite::kButtonGreen, 256, 128},
          Size{sprite::kDot, 32, 32}, Size{sprite::kProgressFill, 256, 48}, Size{sprite::kWhite, 4, 4}}) {
        EXPECT_EQ(Get(s.id).width, s.width) << s.id;
        EXPECT_EQ(Get(s.id).height, s.height) << s.id;
    }
}

TEST_F(Sprites, ShapesHaveSoftEdgesAndClearCorners) {
    const engine::Texture& panel = Get(sprite::kPanel);
    EXPECT_EQ(At(panel, panel.width / 2, panel.height / 2).a, 255);
    EXPECT_EQ(At(panel, 0, 0).a, 0) << "rounded corner";
    const engine::Texture& circle = Get(sprite::kCircle);
    EXPECT_EQ(At(circle, 64, 64).a, 255);
    EXPECT_EQ(At(circle, 2, 2).a, 0);
    // Along a row through the middle the edge goes from clear to solid through partial alpha.
    bool partial = false;
    // Half the row is enough, as it crosses the left edge on its way to the solid middle.
    for (int x = 0; x < 64; ++x) {
        int a = At(circle, x, 64).a;
        partial |= a > 0 && a < 255;
    }
    EXPECT_TRUE(partial) << "anti-aliased";
    const engine::Texture& white = Get(sprite::kWhite);
    // The loop covers alpha bytes too, so the sprite must be opaque as well as white.
    for (std::size_t i = 0; i < white.Pixels().size(); ++i) EXPECT_EQ(white.Pixels()[i], 255);
}

TEST_F(Sprites, ControlIconsAreWhiteForTintingAndPrizesCarryTheirColours) {
    for (std::string_view id : {sprite::kPause, sprite::kPlay, sprite::kSettings, sprite::kHome, sprite::kRetry}) {
        const engine::Texture& t = Get(id);
        for (std::size_t i = 0; i < t.Pixels().size(); i += 4) {
            // The colour of a fully clear pixel does not show, so it may be anything.
            if (t.Pixels()[i + 3] == 0) continue;
            ASSERT_EQ(t.Pixels()[i], 255) << id;
            ASSERT_EQ(t.Pixels()[i + 1], 255) << id;
            ASSERT_EQ(t.Pixels()[i + 2], 255) << id;
        }
    }
    Pixel star = At(Get(sprite::kStar), 64, 60);
    EXPECT_EQ(star.a, 255);
    EXPECT_GT(star.r, star.b + 100) << "golden";
    Pixel coin = At(Get(sprite::kCoin), 64, 100);
    EXPECT_GT(coin.r, coin.b + 100);
    // The pause icon is two bars with a gap between them.
    const engine::Texture& pause = Get(sprite::kPause);
    EXPECT_EQ(At(pause, 64, 64).a, 0);
    EXPECT_EQ(At(pause, 64 - 20, 64).a, 255);
    EXPECT_EQ(At(pause, 64 + 20, 64).a, 255);
}

TEST_F(Sprites, TheVignetteDarkensOnlyTheEdges) {
    const engine::Texture& v = Get(sprite::kVignette);
    EXPECT_EQ(At(v, v.width / 2, v.height / 2).a, 0);
    Pixel corner = At(v, 0, 0);
    EXPECT_GT(corner.a, 128);
    // Channels are never negative, so a zero sum means that each one is zero: black.
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);
}

TEST_F(Sprites, PaintingAgainGivesTheSamePictures) {
    // Held as a copy, so the comparison is against the old bytes even after the sprites are
    // painted again.
    std::vector<std::uint8_t> first = Get(sprite::kKey).Pixels();
    RegisterSprites(library());
    EXPECT_EQ(Get(sprite::kKey).Pixels(), first);
    // Registering an id again must replace its entry, not add a second one.
    EXPECT_EQ(library().size(), sprite::kAll.size());
}

}  // namespace
}  // namespace content::art
