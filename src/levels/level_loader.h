#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/level_description.h"
#include "levels/level_error.h"
#include "levels/level_validator.h"

namespace levels {

struct LoadedLevel {
  std::filesystem::path file;
  std::string name;  // file name without ".json", such as "007"
  LevelDescription level;
};

struct LevelSet {
  std::vector<LoadedLevel> levels;  // in file-name order
  std::vector<LevelError> errors;   // one per file that failed
};

struct LoadOptions {
  bool validate = true;  // run the validator on each file that reads
  ValidationOptions validation{.solve = false, .solver = {}};
};

// Reads every "*.json" file of a directory, in file-name order: the good levels, and one error
// (its first problem) per bad file. A missing directory is one error.
LevelSet loadLevelDirectory(const std::filesystem::path& directory, const LoadOptions& options = {});

}  // namespace levels
