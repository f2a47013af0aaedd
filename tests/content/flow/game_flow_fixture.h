#pragma once
// The whole game from the boot scene on the headless device at the reference screen size, with
// the shipped levels, a local rewarded video the test can steer, and the names of the scenes
// in the order they were loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "platform/sdk/local_rewarded_video.h"
#include "ui/ui_handler.h"

namespace testing_support {

class GameFlowTest : public ::testing::Test {
protected:
    GameFlowTest();

    // Boots and presses the menu's start button; the first level is then open for play.
    void BootIntoGame();
    void Boot();
    // Clicks the widget through the pointer, as a player would.
    void Click(const engine::SceneObject& widget);
    void ClickNamed(const std::string& name);
    engine::SceneObject& Shown(const std::string& name) const;
    void RunUntilScene(const std::string& scene, int maxFrames = 600);
    // A fresh game scene's controller after a reload.
    BaseGame::UiHandler& controller() const;
    bool PageUp(int page) const;
    int StoredProgress() const;
    void StoreProgress(int level) const;
    // Runs until the current scene has been replaced by a new load of `scene`.
    void RunThroughReload(const std::string& scene);

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
    engine::LocalRewardedVideo* video = nullptr;
    std::vector<std::string> loads;
};

}  // namespace testing_support
