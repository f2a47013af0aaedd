#pragma once
// The hint's solver: the first slide of a shortest way from the board as it stands. The plan is
// kept from hint to hint, so a player who follows the hints costs no new search. A search takes
// at most a frame's share of work a call; the bulb calls again each frame until it has the
// answer, so a hard level's first hint never freezes the game (the web build has no threads).
#include <cstdint>
#include <memory>
#include <optional>

#include "app/plan_keeper.h"
#include "puzzle/slide_hint.h"

namespace app {

class HintPlanner {
public:
    // A frame's share of the search, in nodes (or their worth): 1.5 to 3 ms of work on a desktop
    // (bench/game/hint_bench.cpp measures the frames and the largest frame's cost).
    static constexpr std::uint64_t kFrameBudget = 15000;

    explicit HintPlanner(std::uint64_t frameBudget = kFrameBudget)
        : keeper_(std::make_shared<PlanKeeper>(kShortest)), frameBudget_(frameBudget) {}

    HintPlan operator()() const;

private:
    static constexpr int kShortest = 100;
    // Shared by the copies the scenes hold, so a reload keeps the plan.
    std::shared_ptr<PlanKeeper> keeper_;
    std::uint64_t frameBudget_;
};

}  // namespace app
