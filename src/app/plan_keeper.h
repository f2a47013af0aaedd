#pragma once
// The solver's plan for the board being played, kept from slide to slide: while the board stands
// where the plan expects it, the next slide needs no search. A board anywhere else (a slide that
// did not happen, one the player made, a level started again) is planned afresh. The pattern
// tables a search builds for a level are kept while that level is played, so a new plan on it
// costs no new tables, and freed as soon as another level's board comes up. Where a cache
// directory is given the tables are also kept there between runs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/board_reading.h"
#include "levels/solver.h"
#include "levels/stepped_solve.h"

namespace app {

class PlanKeeper {
public:
    // The bot needs a way through, not the shortest one: counting the estimate half as much
    // again cuts the search of the late levels by far more than the few slides it adds (about
    // 2 % more over the whole set). 100 asks for the shortest.
    static constexpr int kBotEstimatePercent = 150;

    explicit PlanKeeper(int estimatePercent = kBotEstimatePercent) : estimatePercent_(estimatePercent) {}

    struct Next {
        std::optional<levels::Move> move;
        // Why there is no move, when there is none.
        levels::SolveStatus status = levels::SolveStatus::solved;
        // No move yet: the search has more to do (asked again, it goes on where it stopped).
        bool thinking = false;
    };

    Next NextMove(const BoardReading& reading);
    // NextMove with at most about `budget` search nodes' worth of work a call: while the board
    // stands where it stood, each call takes the search on; a board anywhere else drops it and
    // starts the search for that board.
    Next Think(const BoardReading& reading, std::uint64_t budget);
    // Where every keeper reads and writes its tables between runs; none (the default): built
    // in memory each run.
    static void KeepTablesIn(std::optional<std::filesystem::path> directory);
    // How many searches it has made; following a plan costs none.
    int searches() const { return searches_; }

private:
    void StartLevel(const levels::SolutionRule& rule);
    std::optional<levels::Move> FollowPlan(const BoardReading& reading);
    void StartSearch(const BoardReading& reading);
    Next TakePlan(const BoardReading& reading);

    static inline std::optional<std::filesystem::path> tableCache_;
    std::optional<levels::SolutionRule> rule_;
    std::shared_ptr<const levels::PatternDatabases> patterns_;
    // The plan's slides still to come, each with the layout it starts from.
    std::vector<levels::Move> moves_;
    std::vector<levels::BoardState> from_;
    // The search under way, and the board it is for.
    std::unique_ptr<levels::SteppedSolve> search_;
    std::optional<BoardReading> searched_;
    int searches_ = 0;
    int estimatePercent_;
};

}  // namespace app
