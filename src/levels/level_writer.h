#pragma once

#include <filesystem>
#include <string>

#include "levels/level_description.h"
#include "levels/level_error.h"

namespace levels {

// The level as the JSON text of one level file. Numbers are written with at most four
// decimals, so 1.1 reads back as 1.1.
std::string writeLevelText(const LevelDescription& level);
// Writes the file; an error names the file when it cannot be written.
Result<std::filesystem::path> writeLevelFile(const LevelDescription& level, const std::filesystem::path& file);

}  // namespace levels
