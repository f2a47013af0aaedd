#pragma once
// The tutorial's hint objects, made from the tutorial boards of the level files: under each of
// the first five level objects, a "Help" object with one arrow per scripted step, lying on the
// block to move and pointing the way it slides, and the scene's HelpHandler that shows them.
#include <vector>

#include "flow/game_manager.h"
#include "content/levels/level_catalogue.h"
#include "platform/core/engine.h"

namespace content {

// `levelObjects[i]` was built from `loaded[i]`. The Delete key resets the tutorial only when
// `resetKeyEnabled`.
void BuildTutorialHints(engine::Engine& engine, const LevelCatalogue::LevelList& loaded,
                        const std::vector<engine::SceneObject*>& levelObjects, BaseGame::GameManager& manager,
                        bool resetKeyEnabled);

}  // namespace content
