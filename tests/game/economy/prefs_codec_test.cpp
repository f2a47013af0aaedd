/*
 * Checks how flags are kept in the preferences. An array is stored as Base64 text of a binary
 * record: a tag byte of 2, a four-byte count with the lowest byte first, then the flags packed
 * eight to a byte. A single flag is stored as the integer 1 or 0. Tests either go through
 * PrefsCodec both ways or plant raw records with StoreRecord to see how damaged data is read.
 */
#include <gtest/gtest.h>

#include "economy/prefs_codec.h"
#include "platform/core/base64.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"

namespace {

class PrefsCodecTest : public ::testing::Test {
protected:
    // Capturing starts before each test body, so the messages about bad records can be searched
    // afterwards.
    void SetUp() override { engine.log().StartCapture(); }
    engine::Prefs& prefs() { return engine::CurrentPrefs(); }
    // Goes around PrefsCodec, so a test can plant records that SetBoolArray would not write.
    void StoreRecord(const std::string& key, std::vector<std::uint8_t> bytes) {
        prefs().SetString(key, engine::Base64Encode(bytes));
    }
    engine::Engine engine;
};

TEST_F(PrefsCodecTest, BoolArraysStoreTheDocumentedRecords) {
    struct Case {
        std::vector<bool> flags;
        const char* text;
    };
    // Ten flags need a second byte that is only partly used, which a multiple of eight would not
    // test.
    std::vector<bool> ten(10, false), all(10, true);
    ten[0] = true;
    for (const Case& c : {Case{{true, false, true}, "AgMAAAAF"}, Case{ten, "AgoAAAABAA=="}, Case{all, "AgoAAAD/Aw=="},
                          Case{{}, "AgAAAAA="}}) {
        EXPECT_TRUE(PrefsCodec::SetBoolArray("k", c.flags));
        EXPECT_EQ(prefs().GetString("k"), c.text);
        EXPECT_EQ(PrefsCodec::GetBoolArray("k"), c.flags);
    }
}

TEST_F(PrefsCodecTest, ShortCountsAreFilledAndBadRecordsReadEmpty) {
    // The count says 12 but one byte holds only eight flags, so the last four are filled in as
    // false.
    StoreRecord("short", {2, 12, 0, 0, 0, 0xFF});
    auto flags = PrefsCodec::GetBoolArray("short");
    ASSERT_EQ(flags.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(flags[i], i < 8) << i;

    StoreRecord("tag", {0, 1, 0, 0, 0, 1});
    EXPECT_TRUE(PrefsCodec::GetBoolArray("tag").empty());
    EXPECT_TRUE(engine.log().Contains("tag is not a boolean array"));

    // Two bytes are fewer than the five of tag and count, which gives a different message from a
    // wrong tag.
    StoreRecord("tiny", {2, 1});
    EXPECT_TRUE(PrefsCodec::GetBoolArray("tiny").empty());
    EXPECT_TRUE(engine.log().Contains("Corrupt preference file for tiny"));
    // The stored text is left as it was.
    EXPECT_EQ(prefs().GetString("tiny"), "AgE=");

    // Text that is not Base64, a negative count, or a count no record of ours could hold.
    prefs().SetString("garbage", "not base64!");
    // Four 0xFF bytes are -1 as a signed count, and the record after it claims 2147483647 flags
    // with no flag bytes behind it.
    StoreRecord("negative", {2, 0xFF, 0xFF, 0xFF, 0xFF});
    StoreRecord("huge", {2, 0xFF, 0xFF, 0xFF, 0x7F});
    for (const char* key : {"garbage", "negative", "huge"}) EXPECT_TRUE(PrefsCodec::GetBoolArray(key).empty()) << key;
}

TEST_F(PrefsCodecTest, DefaultSizeAppliesOnlyToAbsentKeys) {
    EXPECT_EQ(PrefsCodec::GetBoolArray("absent", false, 12), std::vector<bool>(12, false));
    EXPECT_FALSE(prefs().HasKey("absent"));
    PrefsCodec::SetBoolArray("ten", std::vector<bool>(10, true));
    // The saved ten flags win over the default size of 12.
    EXPECT_EQ(PrefsCodec::GetBoolArray("ten", false, 12).size(), 10u);
    EXPECT_TRUE(PrefsCodec::GetBoolArray("absent").empty());
}

TEST_F(PrefsCodecTest, BoolsAreOneOrZero) {
    prefs().SetInt("two", 2);
    // Only 1 counts as true; the default is for absent keys and does not rescue a 2.
    EXPECT_FALSE(PrefsCodec::GetBool("two", true));
    EXPECT_TRUE(PrefsCodec::GetBool("absent", true));
    EXPECT_FALSE(PrefsCodec::GetBool("absent", false));
    EXPECT_TRUE(PrefsCodec::SetBool("help2", true));
    EXPECT_EQ(prefs().GetInt("help2"), 1);
    PrefsCodec::SetBool("help2", false);
    // The default of 7 shows that a 0 was really written and the key was not just missing.
    EXPECT_EQ(prefs().GetInt("help2", 7), 0);
}

}  // namespace
