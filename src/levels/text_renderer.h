#pragma once

#include <string>

#include "levels/board_state.h"
#include "levels/level_description.h"

namespace levels {

// A layout as text, one board row per line. Each cell shows the number of the block standing
// there (its name "block N"), the road piece it carries (| - straight; L F 7 J curves shaped
// like the letters' corners: L joins forward and right, F right and back, 7 back and left,
// J left and forward; # ground) and a mark (* star, ^ decoration). Empty cells show "..".
std::string renderLayout(const PuzzleTilesDescription& board, const BoardState& state);

// A summary of the level with its solved and scattered layouts side by side and a legend.
// Expects a description that passed checkStructure.
std::string renderLevel(const LevelDescription& level);

}  // namespace levels
