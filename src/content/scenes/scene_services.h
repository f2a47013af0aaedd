#pragma once
// The services every player-facing scene starts: the reminders, scheduled again at each load,
// and the analytics start.
#include "platform/core/engine.h"

namespace content {

void AddSceneServices(engine::Engine& engine);

}  // namespace content
