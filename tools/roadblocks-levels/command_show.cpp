/*
 * Reads the single level file named in the arguments and prints its path and rendered text to
 * standard output.
 */
#include <iostream>

#include "commands.h"
#include "levels/text_renderer.h"

namespace tool {

int runShow(Arguments args) {
  auto loaded = singleLevelFile(args, "show");
  if (const int* exitCode = std::get_if<int>(&loaded)) return *exitCode;
  const LevelFile& file = std::get<LevelFile>(loaded);
  std::cout << file.path << ": " << levels::renderLevel(file.level);
  return 0;
}

}  // namespace tool
