#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/board_state.h"
#include "levels/layout_road.h"
#include "levels/pattern_databases.h"
#include "levels/solution_rule.h"

namespace levels {

enum class SolveStatus {
  solved,        // `moves` is an optimal solution, or within the estimate's weight of one (empty when
                 // the board is already solved)
  unsolvable,    // no sequence of slides solves the board
  limitReached,  // gave up: node or move limit hit before an answer
  invalidBoard,  // the layout does not fit the rule (size, block numbers, allowed cells)
};

std::string_view statusName(SolveStatus status);

struct SolveOptions {
  std::uint64_t nodeLimit = 20'000'000;
  int maxMoves = 200;
  // When set, only these blocks (solved-cell indexes) may make the first move; the tutorial's
  // unlocked blocks, for the bot.
  std::optional<std::vector<int>> firstMoveBlocks;
  // Bounds the memory of the duplicate-layout table (about 64 bytes an entry).
  std::size_t tableEntries = 1u << 18;
  // Pattern tables built for the same rule (PatternDatabases of any layout of its blocks); when
  // none are given and the search has spent `patternsAfterNodes` nodes, it builds them and
  // searches again with them (0: never).
  std::shared_ptr<const PatternDatabases> patterns;
  std::uint64_t patternsAfterNodes = 2'000'000;
  // Bounds the memory of each pattern table the search builds (a byte an entry).
  std::uint64_t patternEntries = PatternDatabases::kDefaultMaxEntries;
  // Tables that follow the empty cell (PatternDatabases): stronger, about three times the
  // build. A weighted search gains little from them.
  bool patternsFollowEmptyCell = true;
  // Where tables are kept between runs (PatternTableCache): read from there when present,
  // written there when built. None: built in memory only.
  std::optional<std::filesystem::path> patternCache;
  // The estimate counts this many hundredths of a slide (100 to 300). Above 100 the search
  // trusts the estimate more than it may: far fewer nodes, and a solution at most that many
  // hundredths of the fewest slides long, for a player that needs a way through rather than
  // the shortest.
  int estimatePercent = 100;
  // When set, the board also counts as solved as soon as its pieces lay any whole road from the
  // entry to the exit (LayoutRoad), as the game sees it: the answer is then the fewest slides to
  // any such road. The rule's own layouts still count. Unsolvable is then never proved, only
  // the limit reached.
  std::shared_ptr<const LayoutRoad> anyRoad;
};

struct SolveResult {
  SolveStatus status = SolveStatus::limitReached;
  std::vector<Move> moves;
  std::uint64_t nodes = 0;
  // For unsolvable: proved by the layout's parity rather than by searching every layout.
  bool byParity = false;
  // The pattern tables the search was given or built, for later searches under the same rule.
  std::shared_ptr<const PatternDatabases> patterns;
  // What went wrong keeping the tables in the cache, if anything (the answer is not affected).
  std::string patternCacheNote;
};

// Optimal solver for single-cell slides: iterative-deepening A* over layouts, with the sum over
// blocks of the distance to the nearest cell that counts as solved for it as the (admissible)
// estimate, or, on hard boards, additive pattern databases for the blocks they cover. Blocks that may end on the same cells are interchangeable, so layouts that differ
// only by swapping them are searched once.
SolveResult solve(const SolutionRule& rule, const BoardState& start, const SolveOptions& options = {});

}  // namespace levels
