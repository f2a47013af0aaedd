#pragma once
// The real game scene, built from the shipped levels at the reference screen size, for scenario
// tests of a level from its start to its level-complete page.
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "platform/device/headless/headless_device.h"
#include "ui/ui_handler_base.h"

namespace testing_support {

class PlayedSceneTest : public ::testing::Test {
protected:
    PlayedSceneTest();

    // Loads the game scene on saved level `level` and runs its first frame. The diagnostic log,
    // which the page controller switches off, stays on and is captured.
    void Load(int level);
    // Frames until the level takes swipes (one second after its start).
    void WaitForPlay();
    // Loads `level`, waits for play and presses the development key L, which completes the
    // level; returns the game time of the frame that took the key.
    double CompleteWithKey(int level);
    // Runs frames until `seconds` of game time have passed since `from`.
    void RunUntil(double from, double seconds);
    double Now() const { return engine.time().time(); }

    BaseGame::UIHandlerBase& handler() const { return *BaseGame::UIHandlerBase::Instance; }
    BaseGame::GameManager& manager() const { return *BaseGame::GameManager::Instance(); }
    engine::SceneObject& page(int i) const { return *handler().pages.at(static_cast<std::size_t>(i)); }

    // The scene is built with the development keys on unless a test clears this first.
    bool developmentKeys = true;
    engine::Engine engine;
    engine::HeadlessDevice device{engine};
};

}  // namespace testing_support
