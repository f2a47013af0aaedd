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

    BaseGame::UIHandlerBase& handler() const { return *BaseGame::UIHandlerBase::Instance; }
    BaseGame::GameManager& manager() const { return *BaseGame::GameManager::Instance(); }
    engine::SceneObject& page(int i) const { return *handler().pages.at(static_cast<std::size_t>(i)); }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
};

}  // namespace testing_support
