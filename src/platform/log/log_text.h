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

}  // namespace engine
