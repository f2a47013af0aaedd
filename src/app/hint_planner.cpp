/*
 * Turns the board on screen into a suggested slide by giving the kept plan one frame's share of
 * search.
 */
#include "app/hint_planner.h"

#include "app/board_reading.h"
#include "levels/direction.h"
#include "puzzle/puzzle_tiles.h"

namespace app {

HintPlan HintPlanner::operator()() const {
    if (!PuzzleTiles::Instance) return {};
    auto reading = ReadBoard(*PuzzleTiles::Instance);
    if (!reading) return {};
    PlanKeeper::Next next = keeper_->Think(*reading, frameBudget_);
    // No slide but the flag set means ask again; a plain {} means no hint.
    if (next.thinking) return {std::nullopt, true};
    if (!next.move) return {};
    const auto& block = PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(next.move->block)];
    const levels::Vec3 d = levels::unitVector(next.move->direction);
    return {SuggestedSlide{block, {d.x, d.y, d.z}}, false};
}

}  // namespace app
