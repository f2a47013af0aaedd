/*
 * Registers a builder function under each scene name; the order of the calls sets the scene
 * indexes, so inserting a scene early shifts those after it.
 */
#include "content/scenes/scene_list.h"

#include <string>

#include "content/scenes/boot_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/upgrade_scene.h"
#include "ui/ui_handler_base.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes, const GameSceneOptions& game) {
    // Index 0.
    scenes.Add("Boot", BuildBootScene);
    // The boot scene moves on to index 1.
    scenes.Add("Menu", [game](engine::Engine& e) { BuildMenuScene(e, game); });
    // The options are captured by copy, so the builders stay valid after the caller's object is
    // gone.
    scenes.Add(BaseGame::UIHandlerBase::GameSceneName, [game](engine::Engine& e) { BuildGameScene(e, game); });
    scenes.Add("LoadingScene", BuildLoadingScene);
    scenes.Add(kUpgradeSceneName, BuildUpgradeScene);
}

}  // namespace content
