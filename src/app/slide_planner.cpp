#include "app/slide_planner.h"

#include <cmath>

#include "app/board_reading.h"
#include "app/plan_keeper.h"
#include "app/swipe_gesture.h"
#include "flow/help_handler.h"
#include "flow/level_selection_handler.h"
#include "platform/render/camera.h"
#include "puzzle/puzzle_tiles.h"
#include "puzzle/slide_hint.h"

namespace app {
namespace {

// The slide direction nearest to a direction on the ground.
levels::Direction DirectionOf(engine::Vec3 v) {
    if (std::abs(v.x) > std::abs(v.z)) return v.x > 0 ? levels::Direction::right : levels::Direction::left;
    return v.z > 0 ? levels::Direction::forward : levels::Direction::back;
}

// The slide of the block an arrow lies on, the way it points.
std::optional<levels::Move> MoveUnder(const engine::SceneObject& arrow) {
    const auto& blocks = PuzzleTiles::Instance->blocksList;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (!blocks[b]) continue;
        engine::Vec3 d = blocks[b]->position() - arrow.position();
        if (d.x * d.x + d.z * d.z < 1e-4f) return levels::Move{static_cast<int>(b), DirectionOf(arrow.forward())};
    }
    return std::nullopt;
}

// The slide a shown arrow points out: the tutorial's, or the hint the player asked for.
std::optional<levels::Move> HintedMove() {
    if (auto* asked = SlideHint::Instance.get(); asked && asked->showing()) return MoveUnder(*asked->arrow);
    auto* help = BaseGame::HelpHandler::Instance.get();
    engine::SceneObject* hint = help ? help->ShownHint(LevelSelectionHandler::currentLevel) : nullptr;
    if (!hint) return std::nullopt;
    for (std::size_t i = 0; i < hint->childCount(); ++i) {
        const engine::SceneObject& arrow = hint->child(i);
        if (!arrow.activeSelf()) continue;
        if (auto move = MoveUnder(arrow)) return move;
    }
    return std::nullopt;
}

}  // namespace

SlidePlan PlanSlide() {
    SlidePlan plan;
    if (!PuzzleTiles::Instance) return plan;
    if (std::optional<levels::Move> hinted = HintedMove()) {
        plan.slide = PlanSwipe(*hinted);
        if (plan.slide) plan.slide->hinted = true;
        return plan;
    }
    auto reading = ReadBoard(*PuzzleTiles::Instance);
    if (!reading) return plan;
    // One plan a board, kept for the whole game: searching again on every slide made headless
    // play of the late levels many times slower than the game itself.
    static PlanKeeper keeper;
    PlanKeeper::Next next = keeper.NextMove(*reading);
    if (!next.move) {
        plan.solverStatus = levels::statusName(next.status);
        return plan;
    }
    plan.slide = PlanSwipe(*next.move);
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
