#pragma once
// The first scene of the build list: the ad service, which survives every later load with its
// loading popup, its mini-ad panel and the rewarded-video screen, and the starter that moves on.
#include "platform/core/engine.h"

namespace content {

void BuildBootScene(engine::Engine& engine);

}  // namespace content
