#pragma once

#include <vector>

#include "levels/board_state.h"
#include "levels/level_description.h"
#include "levels/level_error.h"

namespace levels {

// The tutorial's moves as slides, in order, with a direction for each (the stored one, or the
// only way the block can go).
struct TutorialReplay {
  std::vector<Move> moves;
  std::vector<LevelError> errors;
};

// Plays the level's tutorial from the scattered board: every step must be a legal slide of the
// named block (a direction is required when it could go more than one way), and the board must
// become solved at the last step and not before. Expects a description that passed
// checkStructure and has a tutorial.
TutorialReplay replayTutorial(const LevelDescription& level);

}  // namespace levels
