/*
 * Expands each operand into level files, validates them one by one and sums up. A bad file does
 * not stop the run, so one call reports on every file, and the exit code is 0 only if nothing
 * failed.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "commands.h"
#include "levels/level_reader.h"
#include "levels/level_validator.h"

namespace tool {

namespace {

// A path that is not a directory is returned as it is, even if it does not exist, so that reading
// it later reports the problem. Subdirectories are not searched. Directory order is unspecified,
// so the files are sorted to keep the report the same between runs.
std::vector<std::filesystem::path> expand(const std::string& operand) {
  const std::filesystem::path path(operand);
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return {path};
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".json") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Returns whether the file passed. The optimal move count is read only from a report that is ok.
bool validateFile(const std::filesystem::path& file, const levels::ValidationOptions& options) {
  const auto read = levels::readLevelFile(file);
  if (!read) {
    std::cout << read.error().message() << "\n";
    return false;
  }
  const levels::ValidationReport report = levels::validateLevel(read.value(), file.string(), options);
  sayCacheNote(report.patternCacheNote);
  for (const levels::LevelError& e : report.errors) std::cout << e.message() << "\n";
  if (report.ok()) std::cout << file.string() << ": ok, optimal move count " << *report.optimalMoves << "\n";
  return report.ok();
}

}  // namespace

int runValidate(Arguments args) {
  const auto limit = args.takeNumber("--limit");
  const bool soleRoad = args.takeFlag("--sole-road");
  const auto paths = args.operands();
  if (args.failed()) return usageError(args.error());
  if (paths.empty()) return usageError("validate needs at least one file or directory");
  if (limit && *limit < 1) return usageError("--limit must be at least 1");
  levels::ValidationOptions options;
  options.soleRoad = soleRoad;
  keepTablesBetweenRuns(options.solver);
  if (limit) options.solver.nodeLimit = static_cast<std::uint64_t>(*limit);
  int files = 0;
  int failed = 0;
  for (const std::string& operand : paths) {
    const auto expanded = expand(operand);
    // A directory without level files counts as a failure but not as a file: given with two good
    // files, it ends in "2 files checked, 1 failed" and exit code 1.
    if (expanded.empty()) {
      std::cout << operand << ": no level files in this directory\n";
      ++failed;
    }
    for (const auto& file : expanded) {
      ++files;
      failed += validateFile(file, options) ? 0 : 1;
    }
  }
  std::cout << files << " files checked, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace tool
