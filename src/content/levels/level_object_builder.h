#pragma once
// Builds the object of one level from its description. The object starts inactive with its
// LevelInfo only; what the level shows and plays (the board with its built and scattered
// blocks, the car, the waypoints, the gates with their triggers and the tutorial marker) is
// built when the level start first activates it. The game scene holds every level but plays
// one, and it is built again for every level played: building all the boards each time cost
// more than everything else a level start does.
#include <memory>
#include <string>

#include "content/templates/template_library.h"
#include "levels/level_description.h"
#include "levels/level_loader.h"
#include "platform/core/engine.h"

namespace content {

engine::SceneObject& BuildLevelObject(engine::Engine& engine, std::shared_ptr<const TemplateLibrary> templates,
                                      std::shared_ptr<const levels::LoadedLevel> loaded, const std::string& name,
                                      engine::SceneObject* parent);

// The board, car, roads, gates and marker of `level` under its level object; `road` is the
// level's road on any layout, for the board's tracer (none: only the blocks' own cells win).
void BuildLevelContents(engine::Engine& engine, const TemplateLibrary& templates, const levels::LevelDescription& level,
                        std::shared_ptr<const levels::LayoutRoad> road, engine::SceneObject& levelObject);

}  // namespace content
