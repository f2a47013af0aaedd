/*
 * Turns values into log text and makes control characters visible. Numbers go through one snprintf
 * helper, with vector components fixed at two decimals. Escaping is a separate single pass over
 * UTF-8 bytes that the ToLogText overloads do not call.
 */
#include "platform/log/log_text.h"

#include <cstdio>

namespace engine {
namespace {
std::string Format(const char* fmt, double v) {
    // The longest Fixed2 result, the lowest float, takes 43 characters, so it fits.
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}
std::string Fixed2(float v) { return Format("%.2f", v); }
}  // namespace

std::string ToLogText(bool value) { return value ? "True" : "False"; }
std::string ToLogText(float value) { return Format("%.7g", value); }
std::string ToLogText(double value) { return Format("%.15g", value); }
std::string ToLogText(Vec3 v) { return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ", " + Fixed2(v.z) + ")"; }
std::string ToLogText(Vec2 v) { return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ")"; }

namespace {
void AppendEscape(std::string& out, const char* prefix, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += prefix;
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}
}  // namespace

std::string EscapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because where char is signed, bytes from 0x80 up would compare below 0x20 and
        // UTF-8 letters would be escaped.
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            AppendEscape(out, "\\u00", next);
            ++i;
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendEscape(out, "\\x", byte);
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

}  // namespace engine
