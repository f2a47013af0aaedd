/*
 * Checks the board size and the shortest length, has levels::takeRoadCensus do the counting, and
 * prints the result as a single line on standard output.
 */
#include <algorithm>
#include <iostream>

#include "commands.h"
#include "levels/road_census.h"

namespace tool {

int runRoads(Arguments args) {
  const auto size = args.takeNumber("--size");
  const auto minLength = args.takeNumber("--min-length");
  const auto rest = args.operands();
  if (args.failed()) return usageError(args.error());
  if (!rest.empty()) return usageError("roads takes no operand '" + rest.front() + "'");
  if (!size || *size < 3 || *size > 5) return usageError("roads needs --size 3, 4 or 5");
  // The check above keeps n within 3 to 5. The default length is half the cells rounded up: 5 for
  // size 3, 8 for size 4, 13 for size 5. A given length is pulled into 1 to n * n, so 100 on size
  // 3 becomes 9.
  const int n = static_cast<int>(*size);
  // By default the roads a level may have: at least half the board.
  const int shortest = minLength ? static_cast<int>(std::clamp<long long>(*minLength, 1, n * n)) : (n * n + 1) / 2;
  const levels::RoadCensus census = levels::takeRoadCensus(n, shortest);
  std::cout << n << "x" << n << " roads of at least " << shortest << " cells: " << census.roads
            << " (each driving way counted), " << census.soleRoads
            << " the only whole road their pieces lay; " << census.soleShapes()
            << " such shapes up to rotation and mirroring";
  // The first entry opens the bracket and later ones follow a comma, as in " (by length: 5: 2, 6:
  // 3)". With no entries nothing is opened, so nothing is closed below.
  const char* gap = " (by length:";
  for (const auto& [length, shapes] : census.soleShapesByLength) {
    std::cout << gap << " " << length << ": " << shapes;
    gap = ",";
  }
  std::cout << (census.soleShapesByLength.empty() ? "" : ")") << "\n";
  return 0;
}

}  // namespace tool
