#pragma once
// Scenes with a page controller for scenario tests: seven page slots (0 and 2 animated, 3 left
// empty, the others plain), a sound manager, a fade curtain, sound buttons and a test button.
// Every scene of the build list is built the same way; only its name differs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "services/sound_manager.h"
#include "ui/ui_handler_base.h"

namespace testing_support {

class PageSceneTest : public ::testing::Test {
public:
    static constexpr const char* kGameScene = "GameScene 1";
    static constexpr const char* kMenu = "Menu";
    // Holds the game scene's name inside a longer one.
    static constexpr const char* kBonusScene = "Bonus GameScene 1 B";
    static constexpr const char* kBare = "Bare";

protected:

    PageSceneTest();
    // Builds the scene and runs the frames in which the controller starts and opens its page.
    void Load(const std::string& scene);
    // Frames until the scene loaded by name with Load at the end of a frame has opened its page.
    void FinishSceneLoad();

    engine::SceneObject* page(int i) const { return controller().pages.at(static_cast<std::size_t>(i)).get(); }
    bool Shown(int i) const { return page(i) && page(i)->activeSelf(); }
    BaseGame::UIHandlerBase& controller() const { return *BaseGame::UIHandlerBase::Instance; }
    SoundManager& sound() const { return *SoundManager::obj; }
    // The music clip playing, by name ("" when silent), and whether it loops.
    std::string Music() const;
    bool MusicLoops() const;
    engine::SceneObject& curtain() const { return controller().fadeAnimator->object(); }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};

private:
    static void Build(engine::Engine& e);
};

}  // namespace testing_support
