#pragma once
// The store the desktop app installs: "prefs.db" in the player's data directory, or memory
// (with an error line) when there is no directory to keep it in.
#include <memory>
#include <string>

#include "platform/log/log.h"
#include "platform/store/data_directory.h"
#include "platform/store/prefs.h"

namespace engine {

inline constexpr const char* kPrefsFileName = "prefs.db";

std::unique_ptr<Prefs> OpenUserPrefs(const std::string& explicitDataDirectory, const EnvironmentLookup& environment,
                                     Log& log);

}  // namespace engine
