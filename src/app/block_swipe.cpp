#include "app/block_swipe.h"

#include "app/swipe_gesture.h"
#include "platform/render/camera.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"

namespace app {
namespace {
constexpr int kFramesPerSlide = 60;
}  // namespace

bool SwipeBlock(engine::HeadlessDevice& device, const levels::Move& move) {
    auto& block = *PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(move.block)];
    auto* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vec3 p = camera->WorldToScreenPoint(block.position());
    engine::Vec2 from{p.x, p.y};
    device.Drag(from, from + ScreenDrag(move.direction));
    return device.RunUntil(
        [&device] {
            auto* car = device.engine().FindObjectOfType<DriveCarOnComplete>();
            return PuzzleController::movingActive || (car && car->driving());
        },
        kFramesPerSlide);
}

}  // namespace app
