#pragma once
// The garage's page: the showroom on screen, the vehicle thumbnails, the set arrows, select,
// buy, the lock notice, the coin button, sound, more games, back and close. The same page
// serves the game scene's vehicle selection and the garage scene.
#include <functional>

#include "economy/upgrade_handler.h"
#include "platform/core/scene_object.h"

namespace content {

// What the page's leaving buttons do beyond the garage's own operations in this scene, and
// what of the scene it stands in it puts away.
struct GarageHooks {
    // After the vehicle on show became the driving one.
    std::function<void()> afterSelect;
    // Once the page has faded out.
    std::function<void()> afterClose;
    // The garage's own way back (the page controller's settings page) when empty.
    std::function<void()> back;
    // The page's dark veil, put away while the showroom is on screen; none in the garage scene.
    engine::SceneObject* veil = nullptr;
};

// The page goes under `parent` (a full-screen widget); the garage behaviour sits on it.
BaseGame::UpgradeHandler& BuildGaragePage(engine::SceneObject& parent, GarageHooks hooks);

}  // namespace content
