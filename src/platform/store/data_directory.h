#pragma once
// Where the player's files live: an explicit directory (the app's --data-dir) when given, else
// "$XDG_DATA_HOME/roadblocks" when that variable holds an absolute path, else
// "$HOME/.local/share/roadblocks".
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log/log.h"

namespace engine {

// Reads one environment variable; tests pass their own table.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
std::optional<std::string> ProcessEnvironment(std::string_view name);

// Nothing when no explicit directory is given and neither variable is usable.
std::optional<std::filesystem::path> ResolveDataDirectory(const std::string& explicitDirectory,
                                                          const EnvironmentLookup& environment);

// Resolves the directory and creates it with its parents (the last one private to the
// player). Problems become error lines and an empty answer, never an exception.
std::optional<std::filesystem::path> PrepareDataDirectory(const std::string& explicitDirectory,
                                                          const EnvironmentLookup& environment, Log& log);

}  // namespace engine
