/*
 * Shared helpers for the commands: one reports a usage error and yields its exit code, the other
 * turns the remaining operands into one loaded level or an exit code.
 */
#include <iostream>

#include "commands.h"
#include "levels/level_reader.h"

namespace tool {

int usageError(const std::string& message) {
  std::cerr << "roadblocks-levels: " << message << "\n(see roadblocks-levels --help)\n";
  return 2;
}

std::variant<LevelFile, int> singleLevelFile(Arguments& args, const std::string& command) {
  const auto files = args.operands();
  // Comes before the count check, so a malformed option is reported as itself.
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
