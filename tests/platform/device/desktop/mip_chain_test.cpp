/*
 * Checks the chain of ever smaller pictures made from one image, and the choice of which to read
 * when it is drawn shrunk. The chain leaves out the full-size picture, so level 0 means the
 * original and level n is entry n - 1 of the chain. Sizes and averages are worked out by hand in
 * the cases.
 */
#include "platform/device/desktop/mip_chain.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MipChain, HalvesEachSideDownToOnePixel) {
    struct Case {
        int width, height;
        std::vector<std::pair<int, int>> levels;
    };
    // A side that reaches 1 stays there while the other goes on halving, as 8 x 1 to 4 x 1 shows.
    // A picture of one pixel, or with an empty side, has no smaller levels.
    for (const Case& c : {Case{4, 4, {{2, 2}, {1, 1}}}, Case{256, 48, {{128, 24}, {64, 12}, {32, 6}, {16, 3}, {8, 1},
                                                                        {4, 1}, {2, 1}, {1, 1}}},
                          Case{3, 1, {{1, 1}}}, Case{1, 1, {}}, Case{0, 4, {}}}) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(std::max(0, c.width * c.height * 4)), 9);
        auto chain = MakeMipChain(c.width, c.height, 4, pixels);
        ASSERT_EQ(chain.size(), c.levels.size()) << c.width << " x " << c.height;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i].width, c.levels[i].first);
            EXPECT_EQ(chain[i].height, c.levels[i].second);
            EXPECT_EQ(chain[i].pixels.size(), static_cast<std::size_t>(chain[i].width * chain[i].height * 4));
            for (std::uint8_t v : chain[i].pixels) ASSERT_EQ(v, 9) << "a flat picture stays flat";
        }
    }
}

TEST(MipChain, AveragesBlocksAndFoldsAnOddEdgeIntoTheLastOne) {
    // One channel, 3 x 2: the third column joins the second block.
    const std::vector<std::uint8_t> pixels = {0, 10, 20,  //
                                              40, 50, 60};
    auto chain = MakeMipChain(3, 2, 1, pixels);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].width, 1);
    EXPECT_EQ(chain[0].height, 1);
    // All six pixels go into the one block: (0 + 10 + 20 + 40 + 50 + 60) / 6 = 30.
    EXPECT_EQ(chain[0].pixels[0], 30);
    // 2 x 2 of two channels: each channel on its own.
    auto two = MakeMipChain(2, 2, 2, {0, 255, 10, 255, 20, 0, 30, 0});
    ASSERT_EQ(two.size(), 1u);
    // The second channel averages to 127.5 and rounds up to 128.
    EXPECT_EQ(two[0].pixels, (std::vector<std::uint8_t>{15, 128}));
    EXPECT_TRUE(MakeMipChain(2, 2, 4, {1, 2, 3}).empty()) << "a buffer of the wrong size";
}

// The level read for a drawing shrunk so much: the smallest still as large as the drawing, and
// never one the chain does not have.
TEST(MipChain, TheLevelToReadIsTheSmallestStillAsLargeAsTheDrawing) {
    struct Case {
        float shrunk;
        int width, height, level;
    };
    // Shrunk 9.6 times, 48 pixels are drawn as 5: level 3 has 6, while level 4 has only 3. At 1000
    // times the answer stops at the chain's last level.
    const Case cases[] = {{0.5f, 64, 64, 0}, {1, 64, 64, 0}, {1.9f, 64, 64, 0}, {2, 64, 64, 1},
                          {9.6f, 48, 48, 3}, {1000, 48, 48, static_cast<int>(MakeMipChain(48, 48, 1, std::vector<std::uint8_t>(48 * 48)).size())},
                          {4, 256, 1, 2},    {1000, 1, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelToRead(c.shrunk, c.width, c.height), c.level)
            << c.shrunk << " x smaller, " << c.width << " x " << c.height;
}

}  // namespace
}  // namespace engine
