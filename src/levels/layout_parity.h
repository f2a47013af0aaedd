#pragma once

#include <optional>

#include "levels/board_state.h"
#include "levels/solution_rule.h"

namespace levels {

// On a board with one empty cell and blocks that each count on one cell of their own, a slide
// swaps the empty cell with a block: the parity of the layout's permutation and that of the
// empty cell's distance from home change together. Whether they agree (the board may be
// solvable), or none when the argument does not apply.
std::optional<bool> parityAllowsSolution(const SolutionRule& rule, const BoardState& start);

}  // namespace levels
