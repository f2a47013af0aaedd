/*
 * Counts the levels the catalogue finds and turns an empty set or too high a number into an exit
 * status.
 */
#include "app/level_check.h"

#include "content/levels/level_catalogue.h"
#include "platform/log/log_text.h"

namespace app {

std::optional<int> CheckLevels(const std::filesystem::path& directory, int level, engine::Log& log, std::ostream& err) {
    const auto count = static_cast<int>(content::LevelCatalogue::Levels(directory, log).size());
    if (count == 0) {
        err << "roadblocks: no playable level in " << engine::EscapeControlCharacters(directory.string()) << "\n";
        return 1;
    }
    // The count itself is still valid: with 100 levels, 100 passes and 101 returns 2.
    if (level > count) {
        err << "roadblocks: --level " << level << " is past the last level (" << count << ")\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
