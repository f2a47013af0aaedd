#pragma once
// "LoadingScene": a bar and its percentage while the loading routine counts, then the target.
#include "platform/core/engine.h"

namespace content {

void BuildLoadingScene(engine::Engine& engine);

}  // namespace content
