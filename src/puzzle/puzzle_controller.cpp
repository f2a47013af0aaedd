#include "puzzle/puzzle_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "flow/game_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/ui/widget_input.h"
#include "puzzle/slide_log.h"
#include "ui/ui_handler_base.h"

namespace {
constexpr float kPickRayLength = 1000.0f;
constexpr float kVehicleButtonBand = 0.1f;
// A drag shorter than this share of the screen's short side is a tap (about 10 px on a phone).
constexpr float kDeadZoneShare = 0.028f;

// The block a hit object stands for, or none when it is locked.
engine::Ref<PuzzleBlock> Pickable(const engine::SceneObject& o) {
    auto* block = o.GetComponent<PuzzleBlock>();
    return engine::Ref<PuzzleBlock>(block && !block->isLocked ? block : nullptr);
}
}  // namespace

void PuzzleController::Update() {
    if (BaseGame::GameManager::PlayStands() || !movingActive) return;
    auto& input = engine().input();
    if (input.pointerWentDown()) Press(input.pressPosition());
    if (input.pointerWentUp() && targTile) Release(input.pointerPosition());
    if (developmentKeys && input.keyWentDown(engine::Key::L))
        if (auto* manager = BaseGame::GameManager::Instance()) manager->StartRoutine(manager->LevelComplete());
}

void PuzzleController::Press(engine::Vec2 pointer) {
    dragStart = {pointer.x, pointer.y, 0};
    targTile.reset();
    // A press on a button is the button's: it picks no block and leaves the vehicle button be.
    if (engine().System<engine::WidgetInput>().ButtonAt(pointer)) return;
    // A press above the bottom tenth of the screen puts the vehicle button away.
    if (pointer.y > kVehicleButtonBand * static_cast<float>(engine().screen().height))
        if (auto* ui = BaseGame::UIHandlerBase::Instance.get()) ui->ShowFishBtn(false);
    auto* camera = engine::Camera::Main();
    if (!camera) return;
    auto hit = engine().System<engine::PhysicsWorld>().Raycast(camera->ScreenPointToRay(pointer), kPickRayLength);
    if (!hit) return;
    engine::SceneObject* parent = hit->object->parent();
    engine().log().Error("--- ", parent ? parent->name() : std::string());
    if (hit->object->GetComponent<PuzzleBlock>()) targTile = Pickable(*hit->object);
    if (parent && parent->GetComponent<PuzzleBlock>()) targTile = Pickable(*parent);
}

engine::Vec3 PuzzleController::DirectionOfDrag(engine::Vec3 drag) {
    engine::Vec3 d = drag.Normalized();
    if (d.x == 0 && d.y == 0) return {};
    // The larger axis decides and a tie counts as horizontal. A drag of (30, -80) normalises to
    // about (0.35, -0.94), so it gives minus Forward: screen up and down become world z, because
    // the board lies flat.
    if (std::fabs(d.x) >= std::fabs(d.y)) return d.x > 0 ? engine::Vec3::Right() : -engine::Vec3::Right();
    return d.y > 0 ? engine::Vec3::Forward() : -engine::Vec3::Forward();
}

bool PuzzleController::BoardTakesSlides() {
    return movingActive && !BaseGame::GameManager::PlayStands() && BaseGame::GameManager::gameActive;
}

float PuzzleController::DeadZone(const engine::Screen& screen) {
    return kDeadZoneShare * static_cast<float>(std::min(screen.width, screen.height));
}

void PuzzleController::Release(engine::Vec2 pointer) {
    engine::Vec3 drag = engine::Vec3{pointer.x, pointer.y, 0} - dragStart;
    engine().log().Error("dragDistance ", drag.Normalized());
    std::optional<engine::Vec3> dir;
    if (drag.Length() < DeadZone(engine().screen())) {
        // A tap: the block goes where it can go, if there is exactly one such cell.
        dir = targTile->OnlyWayOut();
        if (!dir) targTile->Shake();
    } else {
        dir = DirectionOfDrag(drag);
    }
    if (!dir || dir->SqrLength() == 0) return;
    if (targTile->RayDirection(*dir) && SlideLog::Instance) SlideLog::Instance->Record(*targTile, *dir);
}
