/*
 * Walks at random away from the solved layout and solves the board after each slide, until the
 * shortest solution has the wanted length and the caller's condition holds.
 */
#include "levels/scatter_walk.h"

#include <vector>

#include "levels/solver.h"

namespace levels {

namespace {

std::vector<Move> legalSlides(const BoardState& state, const std::optional<Move>& undo) {
  std::vector<Move> moves;
  for (int cell = 0; cell < state.cellCount(); ++cell) {
    const int block = state.blockAt(cell);
    if (block == BoardState::kEmpty) continue;
    for (Direction d : kAllDirections) {
      const Move m{block, d};
      // Leaving out the reverse of the last slide keeps the walk from stepping straight back; when
      // that is the only legal slide, the list is empty and the walk ends.
      if (state.slideTarget(block, d) && !(undo && m == *undo)) moves.push_back(m);
    }
  }
  return moves;
}

}  // namespace

std::optional<BoardState> scatterByWalk(const SolutionRule& rule, const BoardState& solved, Rng& rng,
                                        const ScatterWalkOptions& options) {
  BoardState state = solved;
  std::optional<Move> undo;
  SolveOptions solveOptions;
  solveOptions.maxMoves = options.targetMoves;
  for (int step = 0; step < options.maxSteps; ++step) {
    const std::vector<Move> moves = legalSlides(state, undo);
    if (moves.empty()) return std::nullopt;
    const Move m = moves[static_cast<std::size_t>(rng.below(static_cast<int>(moves.size())))];
    state.apply(m);
    undo = Move{m.block, opposite(m.direction)};
    const SolveResult r = solve(rule, state, solveOptions);
    if (r.status != SolveStatus::solved) return std::nullopt;
    // A layout refused by the condition does not end the walk, which may meet the target again
    // later.
    if (static_cast<int>(r.moves.size()) == options.targetMoves && (!options.acceptable || options.acceptable(state))) {
      return state;
    }
  }
  return std::nullopt;
}

}  // namespace levels
