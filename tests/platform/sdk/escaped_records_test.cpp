/*
 * Sends records of text fields through the encoder and back, then feeds the decoder text the
 * encoder could not have written.
 */
#include "platform/sdk/escaped_records.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EscapedRecordsTest, AnyTextSurvivesTheTrip) {
    const std::vector<TextRecord> records = {
        {"1", "channel_id", "2026-12-24 09:00:00", "Road Blocks", "Come back!"},
        {"tab\there", "new\nline", "back\\slash", "\\t not a tab", ""},
        {""},
        {"\\", "\t", "\n", "\\n\\t\\\\"},
        {"unicode 🚗 ünï", "quotes \" '"},
    };
    std::string text = EncodeRecords(records);
    // Newlines inside fields are escaped, so the five raw ones left end the five records.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << "one line a record";
    auto back = DecodeRecords(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, records);
    EXPECT_EQ(DecodeRecords(""), std::vector<TextRecord>{});
}

TEST(EscapedRecordsTest, TextNotWrittenByTheEncoderIsRefused) {
    // In order: an unknown escape, a lone backslash, and two texts whose last line is not ended.
    for (const char* text : {"a\\x\n", "a\\", "no newline at the end", "a\tb\nc"})
        EXPECT_FALSE(DecodeRecords(text)) << text;
}

}  // namespace
}  // namespace engine
