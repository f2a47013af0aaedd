/*
 * Helpers the commands share: usage errors, the pattern table cache and the loading of a single
 * level file.
 */
#include <iostream>

#include "commands.h"
#include "levels/level_reader.h"
#include "levels/pattern_table_cache.h"

namespace tool {

// Returns the exit code as well, so a command can write "return usageError(...)".
int usageError(const std::string& message) {
  std::cerr << "roadblocks-levels: " << message << "\n(see roadblocks-levels --help)\n";
  return 2;
}

void keepTablesBetweenRuns(levels::SolveOptions& options) {
  options.patternCache = levels::PatternTableCache::userDirectory();
}

void sayCacheNote(const std::string& note) {
  if (!note.empty()) std::cerr << "roadblocks-levels: pattern tables: " << note << "\n";
}

// operands() must run before failed() is asked, as it is what records unknown options. Wrong
// arguments give 2, an unreadable file 1; either way the message is already printed, so the caller
// just returns the code.
std::variant<LevelFile, int> singleLevelFile(Arguments& args, const std::string& command) {
  const auto files = args.operands();
  if (args.failed()) return usageError(args.error());
  if (files.size() != 1) return usageError(command + " needs exactly one level file");
  auto read = levels::readLevelFile(files[0]);
  if (!read) {
    std::cerr << read.error().message() << "\n";
    return 1;
  }
  return LevelFile{files[0], std::move(read).value()};
}

}  // namespace tool
