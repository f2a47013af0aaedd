#pragma once
// The garage's page: the showroom on screen, the vehicle thumbnails, the set arrows, select,
// buy, the lock notice, the coin button, sound, more games, back and close. The same page
// serves the game scene's vehicle selection and the garage scene.
#include <functional>

#include "economy/upgrade_handler.h"
#include "platform/core/scene_object.h"

namespace content {

// What the page's leaving buttons do beyond the garage's own operations in this scene.
struct GarageExits {
    // After the vehicle on show became the driving one.
    std::function<void()> afterSelect;
    // Once the page has faded out.
    std::function<void()> afterClose;
    std::function<void()> back;
};

// The page goes under `parent` (a full-screen widget); the garage behaviour sits on it.
BaseGame::UpgradeHandler& BuildGaragePage(engine::SceneObject& parent, GarageExits exits);

}  // namespace content
