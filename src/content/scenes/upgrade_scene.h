#pragma once
// "UpgradeSelection": the garage on its own, opened from the level-select screen; every way
// out goes back there.
#include "platform/core/engine.h"

namespace content {

inline constexpr const char* kUpgradeSceneName = "UpgradeSelection";

void BuildUpgradeScene(engine::Engine& engine);

}  // namespace content
