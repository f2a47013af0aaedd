#pragma once
// Whether the game has a level to play before it starts: no playable level, or a --level past
// the last one, is said on standard error and ends the run.
#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/log/log.h"

namespace app {

// The exit status when the game cannot start with these levels (1: none playable; 2: --level
// beyond them), else nothing.
std::optional<int> CheckLevels(const std::filesystem::path& directory, int level, engine::Log& log, std::ostream& err);

}  // namespace app
