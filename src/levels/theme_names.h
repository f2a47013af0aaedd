#pragma once

#include <optional>
#include <string_view>

#include "levels/level_description.h"

namespace levels {

// Themes as level files and the tool spell them: "green", "desert", "snow".
std::string_view themeName(LevelInfo::theme theme);
std::optional<LevelInfo::theme> parseTheme(std::string_view name);

}  // namespace levels
