#pragma once
// What surrounds the board: the kerb frame and tray it sits in, the approach roads, the land
// of each theme and its sky.
#include <memory>
#include <vector>

#include "platform/core/vec.h"
#include "platform/render/mesh.h"

namespace content::art {

// Themes, as levels number them.
inline constexpr int kThemeCount = 3;
// Where the land lies below road level: under the blocks' bottoms and the board's tray, with
// the frame standing on it.
inline constexpr float kLandLevel = -0.6f;

// A low frame around a board of `cellsPerSide` cells `tileSpace` apart, with the origin at
// the centre of cell (0, 0) (rows run along -z, columns along +x). The frame's inner edge lies
// 0.6 beyond the edge cells' centres and its top just under road level, so an approach road
// laid across it stays on top; a dark tray under the board fills the grooves between blocks.
// Throws std::invalid_argument for fewer than one cell or a spacing that is not positive.
std::shared_ptr<const engine::Mesh> BorderMesh(int cellsPerSide, float tileSpace);

// A straight road of `length` along z, centred on its origin, for the stretches outside the
// board: the same surface and body as a straight road block.
std::shared_ptr<const engine::Mesh> RoadStripMesh(float length);

// The land around the board, to be placed kLandLevel under road level: flat at its origin's
// height for a good way out (well beyond a 5 x 5 board centred on it), then hills and trees
// (0, green), dunes and cacti (1, desert) or snow drifts and pines (2, snow). The scenery
// comes in patches, in the land's own space, so what lies out of view is not drawn.
struct ThemeLandMeshes {
    std::shared_ptr<const engine::Mesh> ground;
    std::vector<std::shared_ptr<const engine::Mesh>> scenery;
};
// Made once per theme. Throws std::out_of_range for another theme.
const ThemeLandMeshes& ThemeLand(int theme);
// The colour behind everything: the camera's background for the theme.
engine::Color SkyColor(int theme);
// The colour of the theme's flat ground (its `ground` mesh), unlit. Both throw
// std::out_of_range for another theme.
engine::Color GroundColor(int theme);

}  // namespace content::art
