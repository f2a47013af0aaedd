/*
 * Converts themes to and from their spelling through one array, whose order must match the enum's
 * values because both directions use the position as the value.
 */
#include "levels/theme_names.h"

#include <array>

namespace levels {

namespace {
constexpr std::array<std::string_view, 3> kNames = {"green", "desert", "snow"};
}

std::string_view themeName(LevelInfo::theme theme) { return kNames[static_cast<std::size_t>(theme)]; }

std::optional<LevelInfo::theme> parseTheme(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<LevelInfo::theme>(i);
  }
  return std::nullopt;
}

}  // namespace levels
