#include "platform/render/texture_library.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/engine.h"

namespace engine {
namespace {

std::vector<std::uint8_t> Pixels(int w, int h, std::uint8_t value) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), value);
}

TEST(TextureLibrary, KeepsImagesByIdAndCountsTheirVersions) {
    Engine engine;
    auto& lib = engine.System<TextureLibrary>();
    EXPECT_EQ(lib.Find("coin"), nullptr);
    lib.Add("coin", 2, 3, Pixels(2, 3, 7));
    lib.Add("star", 1, 1, Pixels(1, 1, 9));
    const Texture* coin = lib.Find("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->width, 2);
    EXPECT_EQ(coin->height, 3);
    EXPECT_EQ(coin->Pixels().size(), 24u);
    EXPECT_EQ(coin->Pixels()[5], 7);
    EXPECT_FLOAT_EQ(coin->aspect(), 2.0f / 3);
    std::uint64_t first = coin->version;

    lib.Add("coin", 4, 1, Pixels(4, 1, 1));
    coin = lib.Find("coin");
    EXPECT_EQ(coin->width, 4);
    EXPECT_EQ(coin->Pixels()[0], 1);
    EXPECT_GT(coin->version, first);
    EXPECT_EQ(lib.size(), 2u);
    EXPECT_EQ(&engine.System<TextureLibrary>(), &lib);
}

TEST(TextureLibrary, RefusesSizesThatDoNotMatchThePixels) {
    Engine engine;
    auto& lib = engine.System<TextureLibrary>();
    lib.Add("ok", 2, 2, Pixels(2, 2, 0));
    EXPECT_THROW(lib.Add("ok", 2, 3, Pixels(2, 2, 5)), std::invalid_argument);
    EXPECT_THROW(lib.Add("empty", 0, 4, {}), std::invalid_argument);
    EXPECT_THROW(lib.Add("negative", -2, -2, Pixels(2, 2, 0)), std::invalid_argument);
    // 65536² × 4 wraps a 32-bit product to 0; an empty buffer must still be refused.
    EXPECT_THROW(lib.Add("huge", 65536, 65536, {}), std::invalid_argument);
    // A refused replacement leaves the old image as it was.
    EXPECT_EQ(lib.Find("ok")->height, 2);
    EXPECT_EQ(lib.Find("ok")->Pixels()[0], 0);
    EXPECT_EQ(lib.Find("empty"), nullptr);
}

TEST(TextureLibrary, PaintsAPaintedImageOnceWhenItsPixelsAreFirstRead) {
    Engine engine;
    auto& lib = engine.System<TextureLibrary>();
    int painted = 0;
    lib.AddPainted("lazy", 2, 1, [&painted] {
        ++painted;
        return Pixels(2, 1, 4);
    });
    const Texture* lazy = lib.Find("lazy");
    ASSERT_NE(lazy, nullptr);
    EXPECT_FLOAT_EQ(lazy->aspect(), 2.0f);
    EXPECT_EQ(painted, 0) << "knowing the size paints nothing";
    EXPECT_EQ(lazy->Pixels()[7], 4);
    lazy->Pixels();
    EXPECT_EQ(painted, 1);
    // Let go of, it is painted again when read again; pixels given as they are stay.
    lazy->ReleasePixels();
    EXPECT_TRUE(lazy->pixels.empty());
    EXPECT_EQ(lazy->Pixels()[7], 4);
    EXPECT_EQ(painted, 2);
    lib.Add("given", 1, 1, Pixels(1, 1, 9));
    lib.Find("given")->ReleasePixels();
    EXPECT_EQ(lib.Find("given")->Pixels()[0], 9);

    // Replacing it with a painter is a new version; a painter that gets the size wrong is
    // refused when it paints.
    std::uint64_t before = lazy->version;
    lib.AddPainted("lazy", 3, 3, [] { return Pixels(2, 2, 0); });
    EXPECT_GT(lib.Find("lazy")->version, before);
    EXPECT_THROW(lib.Find("lazy")->Pixels(), std::invalid_argument);
    EXPECT_THROW(lib.AddPainted("flat", 4, 0, [] { return Pixels(1, 1, 0); }), std::invalid_argument);
}

}  // namespace
}  // namespace engine
