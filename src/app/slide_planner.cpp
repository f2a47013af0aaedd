#include "app/slide_planner.h"

#include "app/board_reading.h"
#include "app/swipe_gesture.h"
#include "levels/solver.h"
#include "platform/render/camera.h"
#include "puzzle/puzzle_tiles.h"

namespace app {
SlidePlan PlanSlide() {
    SlidePlan plan;
    if (!PuzzleTiles::Instance) return plan;
    auto reading = ReadBoard(*PuzzleTiles::Instance);
    if (!reading) return plan;
    levels::SolveOptions options;
    options.firstMoveBlocks = reading->unlockedBlocks;
    auto solution = levels::solve(reading->rule, reading->state, options);
    if (solution.status != levels::SolveStatus::solved || solution.moves.empty()) {
        plan.solverStatus = levels::statusName(solution.status);
        return plan;
    }
    plan.slide = PlanSwipe(solution.moves.front());
    return plan;
}

std::optional<PlannedSlide> PlanSwipe(const levels::Move& move) {
    auto& block = *PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(move.block)];
    auto* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    engine::Vec3 p = camera->WorldToScreenPoint(block.position());
    engine::Vec2 from{p.x, p.y};
    return PlannedSlide{from, from + ScreenDrag(move.direction), &block, block.name(),
                        std::string(levels::directionName(move.direction))};
}

}  // namespace app
