#pragma once
// The menu's way into the game.
#include "platform/core/behaviour.h"

class Menu final : public engine::CopyableBehaviour<Menu> {
public:
    // Straight into the game scene, without the loading screen.
    void StartLevel();
    // The scene after the boot scene.
    void LoadGameScene();
};
