/*
 * Reads one level file and prints the key of its road shape, passing on singleLevelFile's exit
 * code on failure.
 */
#include <iostream>

#include "commands.h"
#include "levels/road_shape.h"

namespace tool {

int runShape(Arguments args) {
  auto file = singleLevelFile(args, "shape");
  if (const int* code = std::get_if<int>(&file)) return *code;
  std::cout << levels::roadShapeKey(std::get<LevelFile>(file).level.puzzleTiles) << "\n";
  return 0;
}

}  // namespace tool
