#pragma once
// The solver's plan for the board being played, kept from slide to slide: while the board stands
// where the plan expects it, the next slide needs no search. A board anywhere else (a slide that
// did not happen, one the player made, a level started again) is planned afresh. The pattern
// tables a search builds for a level are kept while that level is played, so a new plan on it
// costs no new tables, and freed as soon as another level's board comes up.
#include <memory>
#include <optional>
#include <vector>

#include "app/board_reading.h"
#include "levels/solver.h"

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
    };

    Next NextMove(const BoardReading& reading);
    // How many searches it has made; following a plan costs none.
    int searches() const { return searches_; }

private:
    void StartLevel(const levels::SolutionRule& rule);
    std::optional<levels::Move> FollowPlan(const BoardReading& reading);
    Next Replan(const BoardReading& reading);

    std::optional<levels::SolutionRule> rule_;
    std::shared_ptr<const levels::PatternDatabases> patterns_;
    // The plan's slides still to come, each with the layout it starts from.
    std::vector<levels::Move> moves_;
    std::vector<levels::BoardState> from_;
    int searches_ = 0;
    int estimatePercent_;
};

}  // namespace app
