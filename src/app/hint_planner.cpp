#include "app/hint_planner.h"

#include "app/board_reading.h"
#include "levels/direction.h"
#include "puzzle/puzzle_tiles.h"

namespace app {

std::optional<SuggestedSlide> HintPlanner::operator()() const {
    if (!PuzzleTiles::Instance) return std::nullopt;
    auto reading = ReadBoard(*PuzzleTiles::Instance);
    if (!reading) return std::nullopt;
    PlanKeeper::Next next = keeper_->NextMove(*reading);
    if (!next.move) return std::nullopt;
    const auto& block = PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(next.move->block)];
    const levels::Vec3 d = levels::unitVector(next.move->direction);
    return SuggestedSlide{block, {d.x, d.y, d.z}};
}

}  // namespace app
