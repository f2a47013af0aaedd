#pragma once
// Where things stand in the game scene. Every level's board is centred on the world origin,
// block tops (road level) at y = 0.
#include "platform/core/vec.h"

namespace content::layout {

inline constexpr float kTileSpace = 1.1f;
// Block colliders reach from 0.5 below road level to 0.3 above it, so the slide rays cast
// from a block's origin (road level) run through their middle.
inline constexpr engine::Vec3 kBlockColliderCenter{0, -0.1f, 0};
inline constexpr engine::Vec3 kBlockColliderSize{1.0f, 0.8f, 1.0f};
// Walls around a board stand this far beyond the centres of its edge cells: near enough to
// stop an edge block (hit within 1.0) and far enough to let a block slide into an empty edge
// cell (hit beyond 1.0).
inline constexpr float kWallInset = 0.6f;
inline constexpr float kWallThickness = 0.4f;

// Offset that centres an n x n board whose cell 0 is at its origin.
inline engine::Vec3 BoardOrigin(int cellsPerSide, float tileSpace = kTileSpace) {
    float half = tileSpace * static_cast<float>(cellsPerSide - 1) * 0.5f;
    return {-half, 0, half};
}

}  // namespace content::layout
