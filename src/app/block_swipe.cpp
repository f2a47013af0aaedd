/*
 * Turns a planned move into a drag on the headless device, then runs frames until the board
 * reports movingActive or a car is driving; running out of kFramesPerSlide frames returns false.
 */
#include "app/block_swipe.h"

#include "app/slide_planner.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"

namespace app {
namespace {
constexpr int kFramesPerSlide = 60;
}  // namespace

bool SwipeBlock(engine::HeadlessDevice& device, const levels::Move& move) {
    const auto swipe = PlanSwipe(move);
    if (!swipe) return false;
    device.Drag(swipe->from, swipe->to);
    return device.RunUntil(
        [&device] {
            auto* car = device.engine().FindObjectOfType<DriveCarOnComplete>();
            return PuzzleController::movingActive || (car && car->driving());
        },
        kFramesPerSlide);
}

}  // namespace app
