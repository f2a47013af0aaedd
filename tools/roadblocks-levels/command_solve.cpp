/*
 * Solves one level file from its scattered layout and prints the moves, one a line. The options
 * are taken before singleLevelFile, which reads the operands and also reports any error the takes
 * recorded. Moves go to standard output and the count to standard error, so a script reading the
 * output gets moves alone.
 */
#include <iostream>

#include "commands.h"
#include "levels/block_numbering.h"
#include "levels/solver.h"

namespace tool {

int runSolve(Arguments args) {
  const auto unlocked = args.takeNumberList("--unlocked");
  const auto limit = args.takeNumber("--limit");
  if (limit && *limit < 1) return usageError("--limit must be at least 1");
  auto loaded = singleLevelFile(args, "solve");
  if (const int* exitCode = std::get_if<int>(&loaded)) return *exitCode;
  const LevelFile& file = std::get<LevelFile>(loaded);
  const auto& board = file.level.puzzleTiles;
  levels::SolveOptions options;
  keepTablesBetweenRuns(options);
  if (limit) options.nodeLimit = static_cast<std::uint64_t>(*limit);
  if (unlocked) {
    const levels::BlockNumbering numbering(board);
    // Once this list exists it limits the first move; without --unlocked it stays unset. The
    // numbers given are hierarchy indices, while the solver wants cells, hence the lookup, which
    // refuses a number no block has.
    options.firstMoveBlocks.emplace();
    for (int k : *unlocked) {
      const auto cell = numbering.cellOfHierarchyIndex(k);
      if (!cell) return usageError("--unlocked: there is no block " + std::to_string(k));
      options.firstMoveBlocks->push_back(*cell);
    }
  }
  const auto result =
      levels::solve(levels::SolutionRule::fromDescription(board), levels::BoardState::scattered(board), options);
  sayCacheNote(result.patternCacheNote);
  if (result.status != levels::SolveStatus::solved) {
    std::cerr << file.path << ": " << levels::statusName(result.status) << " after " << result.nodes << " nodes\n";
    return 1;
  }
  for (const levels::Move& m : result.moves) {
    std::cout << levels::BlockNumbering::blockName(m.block) << " " << levels::directionName(m.direction) << "\n";
  }
  std::cerr << "optimal move count " << result.moves.size() << ", " << result.nodes << " nodes searched\n";
  return 0;
}

}  // namespace tool
