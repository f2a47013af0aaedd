#include "content/scenes/scene_list.h"

#include <string>

#include "content/scenes/scene_names.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes, const GameSceneOptions& game) {
    scenes.Add(std::string(scene::kGame), [game](engine::Engine& e) { BuildGameScene(e, game); });
}

}  // namespace content
