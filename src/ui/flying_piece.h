#pragma once
// A piece (key, star) that flies over the pages: a copy of its template on the screen-space
// layer, anchored where a world point shows through the main camera.
#include "platform/core/scene_object.h"
#include "platform/core/vec.h"

namespace BaseGame {

// The copy goes under the root of `layerMember`'s hierarchy, both anchors of its rectangle on
// the viewport point of `world`, and is activated. Without a main camera it starts at the
// middle of the screen.
engine::SceneObject& SpawnFlyingPiece(const engine::SceneObject& pieceTemplate, engine::SceneObject& layerMember,
                                      engine::Vec3 world);

}  // namespace BaseGame
