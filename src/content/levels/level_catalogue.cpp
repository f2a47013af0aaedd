#include "content/levels/level_catalogue.h"

#include <optional>

namespace content {
namespace {
struct Cache {
    std::filesystem::path directory;
    std::vector<levels::LoadedLevel> levels;
};
std::optional<Cache>& TheCache() {
    static std::optional<Cache> cache;
    return cache;
}
}  // namespace

const std::vector<levels::LoadedLevel>& LevelCatalogue::Levels(const std::filesystem::path& directory, engine::Log& log) {
    auto& cache = TheCache();
    if (!cache || cache->directory != directory) {
        // Everything but the solver's search (that is the level tool's job).
        levels::LevelSet set = levels::loadLevelDirectory(directory);
        for (const auto& error : set.errors) log.Problem("level left out: ", error.message());
        cache = Cache{directory, std::move(set.levels)};
    }
    return cache->levels;
}

}  // namespace content
