#pragma once
// The next slide on the active board, as a swipe on the screen: where to press and where to let
// go (screen pixels, y up). While a tutorial hint or an asked-for hint is up it is the slide the
// hint shows (the block under its arrow, the way the arrow points); otherwise the solver's. The autoplay bot plays through it, and the browser
// page offers it to its tests.
#include <optional>
#include <string>

#include "levels/board_state.h"
#include "platform/core/scene_object.h"
#include "platform/core/vec.h"

namespace app {

struct PlannedSlide {
    engine::Vec2 from, to;
    // The block that should move; valid until the scene changes.
    const engine::SceneObject* block = nullptr;
    std::string blockName;
    std::string direction;
    // The slide a tutorial hint shows, rather than the solver's choice.
    bool hinted = false;
};

struct SlidePlan {
    std::optional<PlannedSlide> slide;
    // Why there is no slide, when there is none (empty when the board simply is not readable).
    std::string solverStatus;
};

SlidePlan PlanSlide();
// The swipe that makes this slide on the active board; none without a camera.
std::optional<PlannedSlide> PlanSwipe(const levels::Move& move);

}  // namespace app
