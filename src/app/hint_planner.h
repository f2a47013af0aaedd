#pragma once
// The hint's solver: the first slide of a shortest way from the board as it stands. The plan is
// kept from hint to hint, so a player who follows the hints costs no new search.
#include <memory>
#include <optional>

#include "app/plan_keeper.h"
#include "puzzle/slide_hint.h"

namespace app {

class HintPlanner {
public:
    HintPlanner() : keeper_(std::make_shared<PlanKeeper>(kShortest)) {}

    std::optional<SuggestedSlide> operator()() const;

private:
    static constexpr int kShortest = 100;
    // Shared by the copies the scenes hold, so a reload keeps the plan.
    std::shared_ptr<PlanKeeper> keeper_;
};

}  // namespace app
