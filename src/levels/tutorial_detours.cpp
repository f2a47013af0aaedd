#include "levels/tutorial_detours.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "levels/block_numbering.h"
#include "levels/level_goal.h"

namespace levels {
namespace {

// Layouts followed at most; a script whose detours go beyond is reported rather than searched on.
constexpr std::size_t kLayoutLimit = 2'000'000;

class DetourSearch {
 public:
  explicit DetourSearch(const LevelDescription& level)
      : steps_(level.tutorial->steps), numbering_(level.puzzleTiles), goal_(level) {}

  // The slides that reach a dead end from `state` at step `step`, or none.
  std::optional<std::vector<Move>> deadEnd(const BoardState& state, std::size_t step) {
    if (step == steps_.size() || goal_.reached(state)) return std::nullopt;
    // A layout met again at the same step leads where it led before.
    if (limitReached() || !seen_.emplace(step, state.cells()).second) return std::nullopt;
    const std::optional<int> block = numbering_.cellOfHierarchyIndex(steps_[step].block);
    if (!block) return std::nullopt;  // the structure check reports it
    bool moved = false;
    for (Direction d : kAllDirections) {
      BoardState next = state;
      if (!next.apply(Move{*block, d})) continue;
      moved = true;
      if (auto path = deadEnd(next, step + 1)) {
        path->insert(path->begin(), Move{*block, d});
        return path;
      }
    }
    if (!moved) return std::vector<Move>{};
    return std::nullopt;
  }

  bool limitReached() const { return seen_.size() >= kLayoutLimit; }

 private:
  const std::vector<TutorialStep>& steps_;
  std::set<std::pair<std::size_t, std::vector<int>>> seen_;
  BlockNumbering numbering_;
  LevelGoal goal_;
};

}  // namespace

std::vector<LevelError> checkTutorialDetours(const LevelDescription& level) {
  const BoardState start = BoardState::scattered(level.puzzleTiles);
  DetourSearch search(level);
  const std::optional<std::vector<Move>> path = search.deadEnd(start, 0);
  if (!path && search.limitReached())
    return {LevelError{"", "tutorial.steps", "the ways a player can stray from the arrows are too many to follow (over " +
                                                 std::to_string(kLayoutLimit) + " layouts): shorten the script"}};
  if (!path) return {};
  std::string slides;
  for (const Move& m : *path)
    slides += (slides.empty() ? "" : ", ") + BlockNumbering::blockName(m.block) + " " + std::string(directionName(m.direction));
  const std::size_t step = path->size();
  return {LevelError{"", "tutorial.steps[" + std::to_string(step) + "]",
                     "after the slides " + slides + " the block of this step cannot slide anywhere: a player who "
                     "strays from the arrows is stuck"}};
}

}  // namespace levels
