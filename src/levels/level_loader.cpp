/*
 * Loads a directory of levels in two passes, first listing and sorting the paths, then reading and
 * optionally validating each, so that one bad file costs only its own entry.
 */
#include "levels/level_loader.h"

#include <algorithm>

#include "levels/level_reader.h"

namespace levels {

LevelSet loadLevelDirectory(const std::filesystem::path& directory, const LoadOptions& options) {
  LevelSet set;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".json") files.push_back(it->path());
  }
  // A failure partway through the listing also ends up here, and the paths gathered so far are
  // dropped rather than loaded as an incomplete set.
  if (error) {
    set.errors.push_back(LevelError{directory.string(), "", "cannot read the directory: " + error.message()});
    return set;
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    auto read = readLevelFile(file);
    if (!read) {
      set.errors.push_back(read.error());
      continue;
    }
    if (options.validate) {
      const ValidationReport report = validateLevel(read.value(), file.string(), options.validation);
      if (!report.ok()) {
        set.errors.push_back(report.errors.front());
        continue;
      }
    }
    set.levels.push_back(LoadedLevel{file, file.stem().string(), std::move(read).value()});
  }
  return set;
}

}  // namespace levels
