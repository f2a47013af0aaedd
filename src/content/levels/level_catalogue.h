#pragma once
// The shipped levels, read from their directory once per run and kept for every later load of
// the game scene. Files that fail to read are left out with an error line each.
#include <filesystem>
#include <vector>

#include "levels/level_loader.h"
#include "platform/log/log.h"

namespace content {

class LevelCatalogue {
public:
    // Reads `directory` on first use (or when it changes), writing one error line per bad file.
    static const std::vector<levels::LoadedLevel>& Levels(const std::filesystem::path& directory, engine::Log& log);
};

}  // namespace content
