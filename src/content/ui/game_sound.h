#pragma once
// The scene's sound manager with its music source and four effect channels and their clips.
#include "platform/core/engine.h"
#include "services/sound_manager.h"

namespace content {

SoundManager& BuildSoundManager(engine::Engine& engine);

}  // namespace content
