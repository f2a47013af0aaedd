/*
 * Picks the SQLite store when a data directory can be prepared and a memory store otherwise, so
 * the caller gets a non-null store either way. Trouble with the file itself is handled and logged
 * by SqlitePrefs.
 */
#include "platform/store/user_prefs.h"

#include "platform/store/memory_prefs.h"
#include "platform/store/sqlite_prefs.h"

namespace engine {

std::unique_ptr<Prefs> OpenUserPrefs(const std::string& explicitDataDirectory, const EnvironmentLookup& environment,
                                     Log& log) {
    auto directory = PrepareDataDirectory(explicitDataDirectory, environment, log);
    if (!directory) {
        log.Problem("Progress will not be saved: there is no data directory");
        return std::make_unique<MemoryPrefs>();
    }
    return std::make_unique<SqlitePrefs>(*directory / kPrefsFileName, log);
}

}  // namespace engine
