#include "content/levels/level_catalogue.h"

#include <optional>

#include "levels/format_bounds.h"

namespace content {
namespace {
struct Cache {
    std::filesystem::path directory;
    LevelCatalogue::LevelList levels;
};
std::optional<Cache>& TheCache() {
    static std::optional<Cache> cache;
    return cache;
}
}  // namespace

const LevelCatalogue::LevelList& LevelCatalogue::Levels(const std::filesystem::path& directory, engine::Log& log) {
    auto& cache = TheCache();
    if (!cache || cache->directory != directory) {
        levels::LevelSet set = levels::loadLevelDirectory(directory, {.validate = false, .validation = {}});
        for (const auto& error : set.errors) log.Problem("level left out: ", error.message());
        LevelList kept;
        for (auto& loaded : set.levels) {
            // The reader has checked the structure already. The bounds are cheap, and they keep a
            // file asking for unbounded work out before it is built.
            auto errors = levels::checkFormatBounds(loaded.level);
            if (!errors.empty()) {
                errors.front().file = loaded.file.string();
                log.Problem("level left out: ", errors.front().message());
                continue;
            }
            kept.push_back(std::make_shared<const levels::LoadedLevel>(std::move(loaded)));
        }
        cache = Cache{directory, std::move(kept)};
    }
    return cache->levels;
}

}  // namespace content
