#pragma once
// Invisible walls around an n x n board centred on the origin: the slide rays of edge blocks
// hit them.
#include "platform/core/engine.h"

namespace content {

// Adds four wall colliders as children of `parent`.
void AddBoardWalls(engine::Engine& engine, engine::SceneObject& parent, int cellsPerSide,
                   float tileSpace);

}  // namespace content
