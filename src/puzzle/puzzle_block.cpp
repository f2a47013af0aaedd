/*
 * Slides a block by one tile after a ray has measured the room ahead. CanSlide and OnlyWayOut only
 * look, while RayDirection looks and then moves. A slide closes the shared movingActive flag, and
 * the end of its tween opens it again and has the board validated.
 */
#include "puzzle/puzzle_block.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tweens.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "services/sound_manager.h"

namespace {
constexpr float kSlideRayLength = 5.0f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kShakeDegrees = 7.0f;
constexpr float kShakeSeconds = 0.25f;
constexpr int kShakeVibrato = 8;
constexpr float kShakeElasticity = 0.6f;
}  // namespace

std::optional<float> PuzzleBlock::DistanceAhead(engine::Vec3 dir) {
    auto hit = engine().System<engine::PhysicsWorld>().Raycast({object().position(), dir}, kSlideRayLength);
    return hit ? std::optional<float>(hit->distance) : std::nullopt;
}

bool PuzzleBlock::RayDirection(engine::Vec3 dir) {
    std::optional<float> distance = DistanceAhead(dir);
    // A ray that meets nothing within its length counts as blocked, not free.
    if (!distance) return false;
    engine().log().Error("dist ", *distance);
    // MoveThere runs only when the gap is wide enough, and its own false, for want of a board, is
    // passed on.
    return *distance > PuzzleTiles::gapCheck && MoveThere(dir);
}

bool PuzzleBlock::CanSlide(engine::Vec3 dir) {
    std::optional<float> distance = DistanceAhead(dir);
    return distance && *distance > PuzzleTiles::gapCheck;
}

std::optional<engine::Vec3> PuzzleBlock::OnlyWayOut() {
    std::optional<engine::Vec3> way;
    for (engine::Vec3 dir : {engine::Vec3::Right(), -engine::Vec3::Right(), engine::Vec3::Forward(), -engine::Vec3::Forward()}) {
        if (!CanSlide(dir)) continue;
        // A second free way makes the tap ambiguous: with right and forward both open the answer
        // is none.
        if (way) return std::nullopt;
        way = dir;
    }
    return way;
}

void PuzzleBlock::Shake() {
    engine::PunchRotation(object(), {0, kShakeDegrees, 0}, kShakeSeconds, kShakeVibrato, kShakeElasticity);
}

bool PuzzleBlock::MoveThere(engine::Vec3 dir) {
    // The registered board, or this block's own when none has registered yet.
    const PuzzleTiles* board = PuzzleTiles::Instance ? PuzzleTiles::Instance.get() : object().GetComponentInParent<PuzzleTiles>();
    if (!board) return false;
    // Cleared only after the board is found, because the tween's end is what sets it again;
    // clearing it before the early return would leave input closed with no slide running.
    PuzzleController::movingActive = false;
    // The target is counted from the current position: at x 4 with a spacing of 2, a slide right
    // ends at 6.
    engine::MoveTo(object(), object().position() + dir * board->tileSpace, kSlideSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self = engine::Ref<PuzzleBlock>(this)] {
            if (self) self->Completed();
        });
    // Drawn whether or not a sound manager listens, so the game's random sequence does not
    // depend on it.
    int clip = engine().random().Range(0, 3);
    if (SoundManager::obj) SoundManager::obj->PlaySource2Clip(clip, 0);
    return true;
}

void PuzzleBlock::Completed() {
    // Set before the validation, so that whatever the board's check does to the flag stands.
    PuzzleController::movingActive = true;
    if (auto* board = engine().FindObjectOfType<PuzzleTiles>()) board->ValidatePuzzle();
}
