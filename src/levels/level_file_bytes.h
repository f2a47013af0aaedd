#pragma once
// Reading a level file's bytes: only a regular file, and never more than a level can be, so a
// link to a device or a named pipe gives an error instead of an endless read or a wait.
#include <cstddef>
#include <filesystem>
#include <string>

#include "levels/level_error.h"

namespace levels {

// Level files are a few kilobytes; anything far larger is not a level.
inline constexpr std::size_t kMaxLevelFileBytes = 1u << 20;

Result<std::string> readLevelBytes(const std::filesystem::path& file);

}  // namespace levels
