/*
 * Advances the texture offset by elapsed time and wraps it with floor, which also handles negative
 * speeds: -0.25 becomes 0.75.
 */
#include "puzzle/tile_offset_move.h"

#include <cmath>

#include "platform/core/engine.h"

void TileOffsetMove::Update() {
    offsetChange += engine().time().deltaTime() * speed;
    offsetChange -= std::floor(offsetChange);
    if (thisMat) thisMat->mainTextureOffset = {0, offsetChange};
}
