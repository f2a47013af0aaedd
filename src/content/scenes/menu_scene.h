#pragma once
// "Menu": the title page with a start button into the game, the same start on the page the
// retry opens (page 5), and the loading overlay that stays through later loads.
#include "platform/core/engine.h"

namespace content {

void BuildMenuScene(engine::Engine& engine);

}  // namespace content
