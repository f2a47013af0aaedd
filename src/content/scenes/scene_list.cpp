#include "content/scenes/scene_list.h"

#include <string>

#include "content/scenes/upgrade_scene.h"
#include "ui/ui_handler_base.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes, const GameSceneOptions& game) {
    scenes.Add(BaseGame::UIHandlerBase::GameSceneName, [game](engine::Engine& e) { BuildGameScene(e, game); });
    scenes.Add(kUpgradeSceneName, BuildUpgradeScene);
}

}  // namespace content
