/*
 * Turns the words after the subcommand into generator options, makes one level and writes it to
 * standard output or to the file named by -o. Options are taken out first, because operands()
 * treats whatever dashed word is still left as unknown. Most numbers are only narrowed here; their
 * ranges are judged by levels::generateLevel, whose errors come back to be sorted into usage
 * errors and failed searches. The tally and the messages of a failure go to standard error, so a
 * level printed to standard output can be piped straight into a file.
 */
#include <algorithm>
#include <iostream>
#include <limits>

#include "commands.h"
#include "levels/level_generator.h"
#include "levels/level_loader.h"
#include "levels/road_shape.h"
#include "levels/level_writer.h"
#include "levels/theme_names.h"

namespace tool {

namespace {

// A plain cast would wrap: 4294967301 would turn into 5 and pass for a sensible size. Clamped it
// becomes 2147483647, which is still visibly too large for a later range check.
int clampToInt(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int runGenerate(Arguments args) {
  levels::GeneratorOptions options;
  const auto size = args.takeNumber("--size");
  const auto seed = args.takeNumber("--seed");
  const auto moves = args.takeNumber("--moves");
  const auto theme = args.takeValue("--theme");
  const auto blanks = args.takeNumber("--blanks");
  const auto stars = args.takeNumber("--stars");
  const auto attempts = args.takeNumber("--attempts");
  const auto script = args.takeNumberList("--script");
  const auto avoid = args.takeValue("--avoid");
  const auto mostOtherRoads = args.takeNumber("--most-other-roads");
  const auto output = args.takeValue("-o");
  options.boss = args.takeFlag("--boss");
  options.soleRoad = args.takeFlag("--sole-road");
  const auto rest = args.operands();
  // One check serves all the takes above, since a failed take leaves its error in args. It comes
  // before the test for missing options, so a --size without a value is reported as that and not
  // as absent.
  if (args.failed()) return usageError(args.error());
  if (!rest.empty()) return usageError("generate takes no operand '" + rest.front() + "'");
  if (!size || !seed) return usageError("generate needs --size and --seed");
  if (moves && script) return usageError("--moves and --script do not go together: a script sets the moves");
  // Cast to unsigned, -1 would become 18446744073709551615 and silently pick some other level.
  if (*seed < 0) return usageError("--seed must not be negative");
  options.size = clampToInt(*size);
  options.seed = static_cast<std::uint64_t>(*seed);
  // Options that were not given are left alone and keep the defaults of GeneratorOptions.
  if (moves) options.moves = clampToInt(*moves);
  if (theme) {
    const auto parsed = levels::parseTheme(*theme);
    if (!parsed) return usageError("--theme must be green, desert or snow");
    options.theme = *parsed;
  }
  if (blanks) options.blanks = clampToInt(*blanks);
  if (stars) options.stars = clampToInt(*stars);
  if (attempts) options.attempts = clampToInt(*attempts);
  if (script) options.tutorialScript = *script;
  if (mostOtherRoads) options.mostOtherRoads = clampToInt(*mostOtherRoads);
  if (avoid) {
    // Only the tiles are needed to work out a shape, so the levels are loaded without validating
    // them. All load errors are printed before giving up: going on with part of the directory
    // could yield a shape that an unread level already has.
    const levels::LevelSet taken = levels::loadLevelDirectory(*avoid, {.validate = false, .validation = {}});
    for (const auto& e : taken.errors) std::cerr << "roadblocks-levels: generate: " << e.message() << "\n";
    if (!taken.errors.empty()) return 1;
    for (const auto& loaded : taken.levels) options.avoidShapes.insert(levels::roadShapeKey(loaded.level.puzzleTiles));
  }

  // Printed before the result is looked at, so a search that fails also shows which rule turned
  // its candidates down.
  levels::RoadTally tally;
  const auto level = levels::generateLevel(options, &tally);
  std::cerr << "candidate roads: " << tally.drawn << " drawn, " << tally.anotherWholeRoad
            << " refused for another whole road, " << tally.tooManyOtherRoads << " for too many other roads, "
            << tally.shapeTaken << " for a taken shape\n";
  if (!level) {
    // An option out of range is a usage error; a search that found nothing is not.
    if (level.error().field.starts_with("--")) return usageError(level.error().field + ": " + level.error().reason);
    std::cerr << "roadblocks-levels: generate: " << level.error().message() << "\n";
    return 1;
  }
  if (!output) {
    std::cout << levels::writeLevelText(level.value());
    return 0;
  }
  const auto written = levels::writeLevelFile(level.value(), *output);
  if (!written) {
    std::cerr << "roadblocks-levels: " << written.error().message() << "\n";
    return 1;
  }
  // Standard output is free for this summary because the level itself went to the file.
  std::cout << *output << ": optimal move count " << level.value().meta.optimalMoves << "\n";
  return 0;
}

}  // namespace tool
