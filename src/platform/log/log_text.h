#pragma once
// How values read in log lines: booleans as True/False, vectors as (x, y, z).
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/vec.h"

namespace engine {

std::string ToLogText(bool value);
std::string ToLogText(float value);
std::string ToLogText(double value);
std::string ToLogText(Vec3 value);
std::string ToLogText(Vec2 value);
inline std::string ToLogText(std::string_view value) { return std::string(value); }
inline std::string ToLogText(const std::string& value) { return value; }
inline std::string ToLogText(const char* value) { return value; }
template <class T, class = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
std::string ToLogText(T value) {
    return std::to_string(value);
}

// Text for a terminal: control characters (a folder name or a command-line value may hold any)
// would move the cursor, recolour or retitle it, or fake a line of their own. They come out as
// escapes: \n, \r, \t, \xHH for the others below space and DEL, \u00HH for those of
// U+0080 to U+009F.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace engine
