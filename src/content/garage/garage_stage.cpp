/*
 * Poses the garage's displays each frame and writes the caption from the same selected index, so a
 * new selection needs no call to this class. The turning angle is shared by whichever vehicle is
 * on show, so the next one carries on from it. Without a garage, poses and caption stay as they
 * are.
 */
#include "content/garage/garage_stage.h"

#include <algorithm>
#include <cmath>

#include "content/art/vehicle_art.h"
#include "platform/core/engine.h"

namespace content {
namespace {
// The neighbour looks in towards the vehicle on show, three-quarters to the camera.
constexpr float kAsideTurn = 30;
}  // namespace

std::string GarageStage::CaptionFor(const BaseGame::UpgradeHandler& garage, int vehicle) {
    const auto index = static_cast<std::size_t>(vehicle);
    std::string name = std::to_string(vehicle + 1);
    if (vehicle >= 0 && vehicle < art::VehicleCount()) {
        std::string title(art::VehicleName(vehicle));
        std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
        name += "  " + title;
    }
    const auto& owned = BaseGame::UpgradeHandler::unlocked;
    // A negative vehicle turns into a huge index, so the size test also keeps it from reading the
    // list.
    const bool yours = index < owned.size() && owned[index];
    return name + "  ·  " + (yours ? std::string("IN YOUR GARAGE") : garage.UnlockWay(vehicle));
}

void GarageStage::Update() {
    const BaseGame::UpgradeHandler* handler = garage.get();
    if (!handler) return;
    const int shown = BaseGame::UpgradeHandler::selectedUpgrade;
    // Wrapped at a full turn so the angle stays small and keeps its float precision.
    turn_ = std::fmod(turn_ + turnDegreesPerSecond * engine().time().deltaTime(), 360.0f);
    for (std::size_t i = 0; i < handler->upgrades.size(); ++i) {
        engine::SceneObject* display = handler->upgrades[i].get();
        if (!display || !display->activeSelf()) continue;
        if (static_cast<int>(i) == shown) {
            display->SetLocalPosition({0, 0, 0});
            display->SetLocalEulerAngles({0, 180 + turn_, 0});
        } else {
            const float side = static_cast<int>(i) < shown ? -1.0f : 1.0f;
            display->SetLocalPosition({side * asideX, 0, asideBack});
            // The side's sign mirrors the turn: 210 degrees for a lower index, 150 for a higher
            // one.
            display->SetLocalEulerAngles({0, 180 - side * kAsideTurn, 0});
        }
    }
    if (auto* text = caption.get()) text->text = CaptionFor(*handler, shown);
}

void GarageStage::RemapRefs(const engine::RefRemap& map) {
    map(garage);
    map(caption);
}

}  // namespace content
