#include "app/block_swipe.h"

#include "platform/render/camera.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"

namespace app {
namespace {
constexpr int kFramesPerSlide = 60;
constexpr float kSwipePixels = 120;

engine::Vec2 ScreenDrag(levels::Direction d) {
    switch (d) {
        case levels::Direction::right: return {kSwipePixels, 0};
        case levels::Direction::left: return {-kSwipePixels, 0};
        case levels::Direction::forward: return {0, kSwipePixels};
        case levels::Direction::back: return {0, -kSwipePixels};
    }
    return {};
}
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
