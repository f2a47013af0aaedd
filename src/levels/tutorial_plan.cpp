/*
 * Searches backwards for a tutorial's starting layout. Script numbers are turned into cells, then
 * a recursion starts at the solved board and undoes the slides from last to first, trying all
 * directions. The layouts it ends on are replayed forwards, scored by their forced steps and
 * checked by the solver, and the best one is kept.
 */
#include "levels/tutorial_plan.h"

#include "levels/block_numbering.h"
#include "levels/level_goal.h"
#include "levels/solver.h"

namespace levels {

namespace {

// Unwinds the script from the solved board: the last scripted slide is undone first.
class ScriptUnwinder {
 public:
  ScriptUnwinder(const LevelDescription& level, const std::vector<int>& script,
                 const std::function<bool(const BoardState&)>& acceptable)
      : goal_(level), script_(script), acceptable_(acceptable) {
    const PuzzleTilesDescription& board = level.puzzleTiles;
    const BlockNumbering numbering(board);
    for (int k : script) {
      const auto cell = numbering.cellOfHierarchyIndex(k);
      valid_ = valid_ && cell.has_value();
      // The 0 keeps this list as long as the script; run() gives up on an invalid script before
      // using it.
      blocks_.push_back(cell.value_or(0));
    }
    moves_.resize(script.size());
    solvedBoard_ = BoardState::solved(board);
  }

  std::optional<TutorialPlan> run() {
    if (!valid_ || blocks_.empty()) return std::nullopt;
    BoardState state = solvedBoard_;
    unwind(state, blocks_.size());
    return best_;
  }

 private:
  void unwind(const BoardState& state, std::size_t remaining) {
    if (remaining == 0) {
      consider(state);
      return;
    }
    const int block = blocks_[remaining - 1];
    for (Direction back : kAllDirections) {
      BoardState earlier = state;
      if (!earlier.apply(Move{block, back})) continue;
      // Undoing by a slide left means the script slides right. Deeper calls fill the lower slots,
      // so moves_ is complete, in playing order, when none remain.
      moves_[remaining - 1] = Move{block, opposite(back)};
      unwind(earlier, remaining - 1);
    }
  }

  void consider(const BoardState& start) {
    if (acceptable_ && !acceptable_(start)) return;
    TutorialPlan plan{start, {}, 0};
    BoardState state = start;
    for (std::size_t i = 0; i < moves_.size(); ++i) {
      if (goal_.reached(state)) return;  // solved before the script ends
      plan.forcedSteps += state.emptyNeighbourCount(moves_[i].block) == 1 ? 1 : 0;
      state.apply(moves_[i]);
    }
    // Ties keep the earlier find, and testing this first spares a solver run that could not change
    // the result.
    if (best_ && best_->forcedSteps >= plan.forcedSteps) return;
    SolveOptions options = goal_.solveOptions();
    options.maxMoves = static_cast<int>(moves_.size());
    const SolveResult r = solve(goal_.rule(), start, options);
    // A four-slide script that three slides could replace is dropped here, as the solver's list is
    // then shorter.
    if (r.status != SolveStatus::solved || r.moves.size() != moves_.size()) return;
    for (std::size_t i = 0; i < moves_.size(); ++i) plan.steps.push_back(TutorialStep{script_[i], moves_[i].direction});
    best_ = plan;
  }

  LevelGoal goal_;
  // This and the predicate refer to the caller's arguments, which must outlive the unwinder.
  const std::vector<int>& script_;
  const std::function<bool(const BoardState&)>& acceptable_;
  BoardState solvedBoard_{0, {}};
  std::vector<int> blocks_;
  std::vector<Move> moves_;
  bool valid_ = true;
  std::optional<TutorialPlan> best_;
};

}  // namespace

std::optional<TutorialPlan> planTutorial(const LevelDescription& level, const std::vector<int>& script,
                                         const std::function<bool(const BoardState&)>& acceptable) {
  return ScriptUnwinder(level, script, acceptable).run();
}

}  // namespace levels
