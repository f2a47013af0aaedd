/*
 * Converts between bytes and Base64 text by way of a 24-bit chunk, which holds three bytes or four
 * 6-bit digits. Encoding reads digits from the alphabet, and decoding uses a reverse table built
 * from that same alphabet at compile time, so the two cannot drift apart.
 */
#include "platform/core/base64.h"

#include <array>

namespace engine {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> r{};
    // -1 marks characters outside the alphabet; 0 would not do, as it is the value of 'A'.
    for (auto& v : r) v = -1;
    for (int i = 0; i < 64; ++i) r[static_cast<unsigned char>(kAlphabet[i])] = i;
    return r;
}
constexpr auto kReverse = MakeReverse();
}  // namespace

std::string Base64Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Missing bytes stay zero: the single byte 0x4D gives digits 19 and 16, then two pads, so
        // "TQ==".
        std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    // Empty text passes and yields an empty vector, not nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        std::uint32_t chunk = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            if (c == '=') {
                // Padding only at the end: the last one or two characters.
                if (!last || k < 2) return std::nullopt;
                ++pad;
                // Shifting for a pad keeps the earlier digits at their usual bit positions, so the
                // byte extraction below needs no special case.
                chunk <<= 6;
                continue;
            }
            // Refuses a digit after padding, as in "TQ=A".
            if (pad > 0) return std::nullopt;
            int v = kReverse[static_cast<unsigned char>(c)];
            if (v < 0) return std::nullopt;
            chunk = (chunk << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>(chunk >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(chunk >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(chunk));
    }
    return out;
}

}  // namespace engine
