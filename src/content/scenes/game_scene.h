#pragma once
// "GameScene 1": the camera and light, the game controller with every level object, the swipe
// controller, the board borders, the theme scenery and the templates they are copied from.
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/core/engine.h"
#include "puzzle/slide_hint.h"

namespace content {

struct GameSceneOptions {
    std::filesystem::path levelsDirectory;
    // Pins every level start to this level when positive; 0 plays the saved progress.
    int testingLevel = 0;
    // The development keys work (L completes the level, Delete resets the tutorial).
    bool developmentKeys = false;
    // The hint's solver (the app's); without one the game offers no hint.
    std::function<HintPlan()> hintPlanner;
};

void BuildGameScene(engine::Engine& engine, const GameSceneOptions& options);

}  // namespace content
