/*
 * Stores flags through the preference service, which here takes only integers and strings, so an
 * array is packed into bytes and then Base64 text. Reading runs the same steps backwards and
 * checks size, tag and count before it unpacks anything. A record that fails a check is logged and
 * read as an empty array, which callers cannot tell from a missing key.
 */
#include "economy/prefs_codec.h"

#include <cstdint>

#include "platform/core/base64.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"

namespace {
constexpr std::uint8_t kBoolArrayTag = 2;
// One tag byte plus four count bytes; the packed flags start here.
constexpr std::size_t kHeaderSize = 5;
// Only a damaged or foreign record can claim more flags than this; reading it would mean
// allocating gigabytes for a value the game never writes.
constexpr std::int64_t kMaxCount = 1 << 20;

engine::Log& Log() { return engine::Engine::Current().log(); }

std::vector<bool> Corrupt(const std::string& key) {
    Log().Error("Corrupt preference file for ", key);
    return {};
}
}  // namespace

bool PrefsCodec::SetBool(const std::string& name, bool value) {
    return engine::CurrentPrefs().SetInt(name, value ? 1 : 0);
}

bool PrefsCodec::GetBool(const std::string& name, bool defaultValue) {
    // An integer other than 1 reads as false, not only 0.
    return engine::CurrentPrefs().GetInt(name, defaultValue ? 1 : 0) == 1;
}

std::vector<unsigned char> PrefsCodec::EncodeRecord(const std::vector<bool>& boolArray) {
    std::size_t n = boolArray.size();
    // Rounds up to whole bytes: 9 flags need 2 bytes, which makes a record of 7.
    std::vector<unsigned char> bytes(kHeaderSize + (n + 7) / 8, 0);
    bytes[0] = kBoolArrayTag;
    // The first flag goes into the lowest bit, so true, false, true packs to 5 and the record is
    // 2, 3, 0, 0, 0, 5.
    for (std::size_t i = 0; i < n; ++i)
        if (boolArray[i]) bytes[kHeaderSize + i / 8] |= static_cast<unsigned char>(1u << (i % 8));
    auto count = static_cast<std::uint32_t>(n);
    // Writing the count byte by byte fixes its order whatever the processor's own is.
    for (int b = 0; b < 4; ++b) bytes[1 + static_cast<std::size_t>(b)] = static_cast<unsigned char>(count >> (8 * b));
    return bytes;
}

bool PrefsCodec::SetBoolArray(const std::string& key, const std::vector<bool>& boolArray) {
    // The count is read back as a signed 32-bit number, so a larger one would come out negative.
    if (boolArray.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    auto record = EncodeRecord(boolArray);
    return engine::CurrentPrefs().SetString(key, engine::Base64Encode({record.begin(), record.end()}));
}

std::vector<bool> PrefsCodec::GetBoolArray(const std::string& key) {
    auto& prefs = engine::CurrentPrefs();
    if (!prefs.HasKey(key)) return {};
    auto decoded = engine::Base64Decode(prefs.GetString(key));
    // The size test comes first because the tag and count are then read without further bounds
    // checks.
    if (!decoded || decoded->size() < kHeaderSize) return Corrupt(key);
    const auto& bytes = *decoded;
    if (bytes[0] != kBoolArrayTag) {
        Log().Error(key, " is not a boolean array");
        return {};
    }
    std::uint32_t raw = 0;
    for (int b = 0; b < 4; ++b) raw |= static_cast<std::uint32_t>(bytes[1 + static_cast<std::size_t>(b)]) << (8 * b);
    // Going through the signed type turns a count with its top bit set negative, so the next test
    // rejects it.
    auto count = static_cast<std::int64_t>(static_cast<std::int32_t>(raw));
    if (count < 0 || count > kMaxCount) return Corrupt(key);

    std::vector<bool> flags;
    flags.reserve((bytes.size() - kHeaderSize) * 8);
    for (std::size_t i = kHeaderSize; i < bytes.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) flags.push_back(((bytes[i] >> bit) & 1) != 0);
    // Unpacking yields whole bytes, so 9 stored flags come out as 16 and are cut back to 9; a
    // record with too few bytes is filled up with false.
    flags.resize(static_cast<std::size_t>(count), false);
    return flags;
}

std::vector<bool> PrefsCodec::GetBoolArray(const std::string& key, bool defaultValue, int defaultSize) {
    // The defaults stand in for a missing key only; a damaged record still gives an empty array.
    if (engine::CurrentPrefs().HasKey(key)) return GetBoolArray(key);
    return std::vector<bool>(static_cast<std::size_t>(defaultSize > 0 ? defaultSize : 0), defaultValue);
}
