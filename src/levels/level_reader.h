#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "levels/level_description.h"
#include "levels/level_error.h"

namespace levels {

// Reads one level file. A bad file gives an error naming the file, the field and the reason:
// the JSON, the types and every rule of `checkStructure`. Never throws.
Result<LevelDescription> readLevelFile(const std::filesystem::path& file);
Result<LevelDescription> readLevelText(std::string_view text, const std::string& fileName);

}  // namespace levels
