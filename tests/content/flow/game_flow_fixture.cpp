/*
 * Sets up the engine before any scene loads, and gives the flow tests their steps for booting,
 * clicking and waiting. Clicks become taps at a widget's place on the screen, and waits run frames
 * until the scene list reports the wanted state.
 */
#include "game_flow_fixture.h"

#include "content/scenes/scene_list.h"
#include "economy/game_enums.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/widget_input.h"
#include "support/shipped_levels.h"

namespace testing_support {

GameFlowTest::GameFlowTest() {
    engine.screen().width = 1080;
    engine.screen().height = 1920;
    auto owned = std::make_unique<engine::LocalRewardedVideo>(engine.time());
    // Taken before the move below: the services then own the video, and this pointer only lets a
    // test steer it.
    video = owned.get();
    engine.System<engine::Services>().SetRewardedVideo(std::move(owned));
    content::RegisterScenes(engine.scenes(), {.levelsDirectory = ShippedLevels()});
    // Subscribed before the first load, so the boot scene is recorded too.
    engine.scenes().SubscribeLoaded([this](const std::string& scene, auto) { loads.push_back(scene); });
}

void GameFlowTest::Boot() {
    engine.scenes().LoadNow(0);
    RunUntilScene("Menu");
}

void GameFlowTest::BootIntoGame() {
    Boot();
    device.RunSeconds(1.5f);
    ClickNamed("Start");
    RunUntilScene("GameScene 1");
    // The curtain over the level start is down after two seconds.
    device.RunSeconds(2.5f);
}

void GameFlowTest::Click(const engine::SceneObject& widget) {
    device.Tap(engine.System<engine::WidgetInput>().ScreenCenterOf(widget));
}

void GameFlowTest::ClickNamed(const std::string& name) { Click(Shown(name)); }

engine::SceneObject& GameFlowTest::Shown(const std::string& name) const {
    auto* object = engine.Find(name);
    // Throwing here stops the test with the missing name instead of tapping nothing.
    if (!object) throw std::runtime_error("nothing shown named " + name);
    return *object;
}

void GameFlowTest::RunUntilScene(const std::string& scene, int maxFrames) {
    // The name alone could still belong to a scene about to be replaced, so a pending load must be
    // finished as well.
    device.RunUntil([&] { return engine.scenes().activeName() == scene && !engine.scenes().loadPending(); }, maxFrames);
    device.RunFrames(2);
}

BaseGame::UiHandler& GameFlowTest::controller() const {
    // The cast is unchecked, so call this only while a scene with a page controller is loaded.
    return static_cast<BaseGame::UiHandler&>(*BaseGame::UIHandlerBase::Instance);
}

bool GameFlowTest::PageUp(int page) const {
    auto& p = controller().pages.at(static_cast<std::size_t>(page));
    // An empty page slot counts as not up, while an index past the list throws.
    return p && p->activeSelf();
}

int GameFlowTest::StoredProgress() const { return engine::CurrentPrefs().GetInt(GameEnums::levelsCompleted, 1); }

void GameFlowTest::StoreProgress(int level) const { engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, level); }

void GameFlowTest::RunThroughReload(const std::string& scene) {
    // Counting loads works even when the new scene has the name of the old one.
    std::size_t before = loads.size();
    device.RunUntil([&] { return loads.size() > before; }, 600);
    RunUntilScene(scene);
}

}  // namespace testing_support
