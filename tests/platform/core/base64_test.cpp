/*
 * Checks Base64 in both directions against fixed texts, and that malformed text gives an empty
 * optional.
 */
#include <gtest/gtest.h>

#include "platform/core/base64.h"

namespace engine {
namespace {

TEST(Base64Test, RoundTripsAndMatchesKnownTexts) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* text;
    };
    // Lengths of 6, 7 and 5 bytes end in no, two and one padding signs. Empty text is valid and
    // decodes to zero bytes, which differs from failure.
    for (const Case& c : {Case{{}, ""}, Case{{0x02, 0x03, 0, 0, 0, 0x05}, "AgMAAAAF"},
                          Case{{0x02, 0x0A, 0, 0, 0, 0x01, 0x00}, "AgoAAAABAA=="},
                          Case{{0x02, 0x0A, 0, 0, 0, 0xFF, 0x03}, "AgoAAAD/Aw=="}, Case{{0x02, 0, 0, 0, 0}, "AgAAAAA="}}) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        auto decoded = Base64Decode(c.text);
        ASSERT_TRUE(decoded.has_value()) << c.text;
        EXPECT_EQ(*decoded, c.bytes);
    }
}

TEST(Base64Test, RejectsMalformedText) {
    // Covers lengths that are not a multiple of four, misplaced or excess padding, and characters
    // outside the alphabet.
    for (const char* bad : {"A", "AgM", "Ag=A", "====", "Ag*A", "AA==AAAA", "A===", "Zm9v\n"})
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine
