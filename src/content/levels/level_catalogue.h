#pragma once
// The shipped levels, read from their directory once per run and kept for every later load of
// the game scene. At start only what makes a level safe to build is checked (its structure);
// a file that fails that is left out with an error line. The rest (the road, the drive, the
// stars, the tutorial) is checked by LevelOpenCheck when the level opens, since only a few
// levels open in a run and the level tool and the tests check them all.
#include <filesystem>
#include <memory>
#include <vector>

#include "levels/level_loader.h"
#include "platform/log/log.h"

namespace content {

class LevelCatalogue {
public:
    using LevelList = std::vector<std::shared_ptr<const levels::LoadedLevel>>;
    // Reads `directory` on first use (or when it changes), writing one error line per bad file.
    static const LevelList& Levels(const std::filesystem::path& directory, engine::Log& log);
};

}  // namespace content
