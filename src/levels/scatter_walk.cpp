/*
 * Walks away from the solved layout one slide at a time, running the solver on each neighbouring
 * layout to measure how far from won it is. Ties for the longest solution are pooled and one is
 * drawn at random. The walk ends at the target distance, or empty-handed when no usable neighbour
 * or step remains.
 */
#include "levels/scatter_walk.h"

#include <set>
#include <vector>

#include "levels/solver.h"

namespace levels {

namespace {

std::vector<Move> legalSlides(const BoardState& state) {
  std::vector<Move> moves;
  for (int cell = 0; cell < state.cellCount(); ++cell) {
    const int block = state.blockAt(cell);
    if (block == BoardState::kEmpty) continue;
    for (Direction d : kAllDirections) {
      if (state.slideTarget(block, d)) moves.push_back(Move{block, d});
    }
  }
  return moves;
}

}  // namespace

std::optional<BoardState> scatterByWalk(const LevelGoal& goal, const BoardState& solved, Rng& rng,
                                        const ScatterWalkOptions& options) {
  BoardState state = solved;
  std::set<std::vector<int>> met{state.cells()};
  SolveOptions solveOptions = goal.solveOptions();
  // A layout needing more slides than the target comes back unsolved and is dropped below, so the
  // walk cannot overshoot.
  solveOptions.maxMoves = options.targetMoves;
  for (int step = 0; step < options.maxSteps; ++step) {
    std::vector<BoardState> farthest;
    int most = -1;
    for (const Move& m : legalSlides(state)) {
      BoardState next = state;
      next.apply(m);
      if (met.contains(next.cells())) continue;
      const SolveResult r = solve(goal.rule(), next, solveOptions);
      // The tables the first hard search builds serve every later layout of the same board.
      if (!solveOptions.patterns) solveOptions.patterns = r.patterns;
      if (r.status != SolveStatus::solved) continue;
      const int moves = static_cast<int>(r.moves.size());
      // A longer solution discards the shorter ties: lengths 3, 5, 5 leave two candidates.
      if (moves > most) farthest.clear();
      if (moves >= most) {
        most = moves;
        farthest.push_back(std::move(next));
      }
    }
    if (farthest.empty()) return std::nullopt;
    state = farthest[static_cast<std::size_t>(rng.below(static_cast<int>(farthest.size())))];
    // Only the chosen layout is marked; passed-over neighbours stay available to later steps.
    met.insert(state.cells());
    if (most == options.targetMoves && (!options.acceptable || options.acceptable(state))) return state;
  }
  return std::nullopt;
}

}  // namespace levels
