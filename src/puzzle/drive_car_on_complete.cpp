/*
 * Prepares the level's car and drives it along waypoints as one path tween. Start leaves light and
 * smoke off and shows a single skin; FinishTheMove turns both on and starts the tween, whose end
 * starts the game manager's level-complete routine. On the way, trigger contacts are told apart by
 * the name of the object entered.
 */
#include "puzzle/drive_car_on_complete.h"

#include <string>

#include "economy/upgrade_handler.h"
#include "flow/game_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "puzzle/puzzle_tiles.h"
#include "services/sound_manager.h"
#include "ui/ui_handler_base.h"

namespace {
constexpr float kLookAheadFraction = 0.05f;
constexpr float kTurnSmoothing = 0.2f;
}  // namespace

void DriveCarOnComplete::Start() {
    // With a parent set, its children in order replace the listed path; without one the list
    // stands.
    if (pathParent) {
        path.clear();
        for (std::size_t i = 0; i < pathParent->childCount(); ++i) path.emplace_back(&pathParent->child(i));
    }
    if (pointLight) pointLight->SetEnabled(false);
    if (smoke) smoke->Stop();
    for (auto& skin : carSkins)
        if (skin) skin->SetActive(false);
    int selected = BaseGame::UpgradeHandler::selectedCar;
    engine().log().Info("selectedCar ", selected);
    // A vehicle without a skin here drives as vehicle 0 rather than as nothing.
    if (selected < 0 || static_cast<std::size_t>(selected) >= carSkins.size() || !carSkins[static_cast<std::size_t>(selected)])
        selected = 0;
    // The fallback to 0 can itself find an empty list or slot, and then no skin is shown.
    if (!carSkins.empty() && carSkins[static_cast<std::size_t>(selected)])
        carSkins[static_cast<std::size_t>(selected)]->SetActive(true);
}

void DriveCarOnComplete::FinishTheMove() {
    std::vector<engine::Vec3> waypoints;
    // Positions are read now, so points moved later do not bend a drive under way; empty
    // references are skipped.
    for (auto& p : path)
        if (p) waypoints.push_back(p->position());
    FinishTheMove(waypoints);
}

void DriveCarOnComplete::FinishTheMove(const std::vector<engine::Vec3>& waypoints) {
    if (pointLight) pointLight->SetEnabled(true);
    if (smoke) smoke->Play();
    engine::PathOptions options;
    options.lookAhead = true;
    options.lookAheadFraction = kLookAheadFraction;
    options.turnSmoothing = kTurnSmoothing;
    // The duration is the same for any road, so a longer one is driven faster; linear easing keeps
    // the pace even.
    drive_ = engine::PathMove(object(), waypoints, static_cast<float>(BaseGame::GameManager::carReachDuration), options)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([self = engine::Ref<DriveCarOnComplete>(this)] {
                     // The callback holds a Ref and tests it, since the car may be gone when the
                     // tween ends.
                     if (self) self->ShowComplete();
                 })
                 .Handle();
    if (SoundManager::obj) SoundManager::obj->PlaySource1Clip(0, 0);
}

void DriveCarOnComplete::ShowComplete() {
    engine().log().Error("COMPLETE..............");
    if (auto* manager = BaseGame::GameManager::Instance()) manager->StartRoutine(manager->LevelComplete());
}

void DriveCarOnComplete::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& entering = other.object();
    const std::string& name = entering.name();
    engine().log().Error("car hits ", name);
    // A part of the name is enough, so numbered copies match too. This test comes first: a name
    // with both words opens gates and is not destroyed.
    if (name.find("CarTrigger") != std::string::npos) {
        if (auto* board = engine().FindObjectOfType<PuzzleTiles>()) board->TriggerGates();
        return;
    }
    if (name.find("Star") == std::string::npos) return;
    // The routine is handed the star, so it is started before the star is destroyed. Without a UI
    // handler the star still goes.
    if (auto* ui = engine().FindObjectOfType<BaseGame::UIHandlerBase>()) ui->StartRoutine(ui->CollectStar(0, entering));
    engine().Destroy(entering);
}

// A Ref member added to the class belongs here too; drive_ is a tween handle and is not mapped.
void DriveCarOnComplete::RemapRefs(const engine::RefRemap& map) {
    map(pathParent);
    map(path);
    map(pointLight);
    map(smoke);
    map(carSkins);
}
