#pragma once
// "GameScene 1": the camera and light, the game controller with every level object, the swipe
// controller, the board borders, the theme scenery and the templates they are copied from.
#include <filesystem>

#include "platform/core/engine.h"

namespace content {

struct GameSceneOptions {
    std::filesystem::path levelsDirectory;
    // Pins every level start to this level when positive; 0 plays the saved progress.
    int testingLevel = 0;
    // The development keys work (L completes the level, Delete resets the tutorial).
    bool developmentKeys = false;
};

void BuildGameScene(engine::Engine& engine, const GameSceneOptions& options);

}  // namespace content
