#pragma once
// Builds the object of one level from its description: the LevelInfo, the board with its built
// and scattered blocks, the car, the waypoints, the gates with their triggers and the tutorial
// marker. The object is left inactive; the level start activates it.
#include <string>

#include "content/templates/template_library.h"
#include "levels/level_description.h"
#include "platform/core/engine.h"

namespace content {

engine::SceneObject& BuildLevelObject(engine::Engine& engine, const TemplateLibrary& templates,
                                      const levels::LevelDescription& level, const std::string& name,
                                      engine::SceneObject* parent);

}  // namespace content
