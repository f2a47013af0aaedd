#include "app/plan_keeper.h"

#include <algorithm>
#include <iostream>
#include <limits>

namespace app {
namespace {

// The game's own budget for the solver: a shipped level's plan in well under a second, within
// a few megabytes, so headless play stays fast and small.
constexpr std::size_t kTableEntries = 1u << 14;
constexpr std::uint64_t kPatternEntries = std::uint64_t{1} << 20;
// A plain search of a few hundred thousand nodes is cheaper than building the tables, so the
// tables wait until one has run that far; smaller tables read too weakly to pay for themselves.
constexpr std::uint64_t kPatternsAfterNodes = 200000;
// Tables that follow the empty cell take three times the build, and on the game's boards the
// searches are too short to win it back: 100 levels headless with a cold cache took 1.55 s
// against 0.96 s (the same warm), the first hint on level 100 368 ms against 222 ms.
constexpr bool kTablesFollowEmptyCell = false;

bool MayMove(const BoardReading& reading, int block) {
    return std::find(reading.unlockedBlocks.begin(), reading.unlockedBlocks.end(), block) !=
           reading.unlockedBlocks.end();
}

}  // namespace

void PlanKeeper::KeepTablesIn(std::optional<std::filesystem::path> directory) { tableCache_ = std::move(directory); }

PlanKeeper::Next PlanKeeper::NextMove(const BoardReading& reading) {
    // Even an unbounded step ends at a cache file's read or write.
    for (;;) {
        Next next = Think(reading, std::numeric_limits<std::uint64_t>::max());
        if (!next.thinking) return next;
    }
}

PlanKeeper::Next PlanKeeper::Think(const BoardReading& reading, std::uint64_t budget) {
    if (!rule_ || !(*rule_ == reading.rule)) StartLevel(reading.rule);
    if (auto move = FollowPlan(reading)) return {move, levels::SolveStatus::solved};
    if (!searched_ || !(searched_->state == reading.state) || searched_->unlockedBlocks != reading.unlockedBlocks)
        StartSearch(reading);
    if (!search_->advance(budget)) return {std::nullopt, levels::SolveStatus::limitReached, true};
    return TakePlan(reading);
}

void PlanKeeper::StartLevel(const levels::SolutionRule& rule) {
    rule_ = rule;
    patterns_.reset();
    moves_.clear();
    from_.clear();
    search_.reset();
    searched_.reset();
}

// The slide of the plan that starts where the board stands, dropping the ones already made.
std::optional<levels::Move> PlanKeeper::FollowPlan(const BoardReading& reading) {
    auto at = std::find(from_.begin(), from_.end(), reading.state);
    if (at == from_.end()) return std::nullopt;
    const auto done = at - from_.begin();
    from_.erase(from_.begin(), at);
    moves_.erase(moves_.begin(), moves_.begin() + done);
    if (!MayMove(reading, moves_.front().block)) return std::nullopt;
    return moves_.front();
}

void PlanKeeper::StartSearch(const BoardReading& reading) {
    moves_.clear();
    from_.clear();
    levels::SolveOptions options;
    options.firstMoveBlocks = reading.unlockedBlocks;
    options.tableEntries = kTableEntries;
    options.patternEntries = kPatternEntries;
    options.patternsAfterNodes = kPatternsAfterNodes;
    options.estimatePercent = estimatePercent_;
    options.patterns = patterns_;
    options.patternCache = tableCache_;
    options.patternsFollowEmptyCell = kTablesFollowEmptyCell;
    options.anyRoad = reading.road;
    search_ = std::make_unique<levels::SteppedSolve>(reading.rule, reading.state, options);
    searched_ = reading;
    ++searches_;
}

// The finished search's answer for the board it was made for, which is where the board stands.
PlanKeeper::Next PlanKeeper::TakePlan(const BoardReading& reading) {
    levels::SolveResult solution = search_->take();
    search_.reset();
    searched_.reset();
    if (!solution.patternCacheNote.empty()) std::cerr << "roadblocks: pattern tables: " << solution.patternCacheNote << "\n";
    if (solution.patterns) patterns_ = solution.patterns;
    if (solution.status != levels::SolveStatus::solved || solution.moves.empty()) return {std::nullopt, solution.status};
    levels::BoardState board = reading.state;
    for (const levels::Move& move : solution.moves) {
        from_.push_back(board);
        board.apply(move);
    }
    moves_ = std::move(solution.moves);
    return {moves_.front(), levels::SolveStatus::solved};
}

}  // namespace app
