/*
 * Searches the layouts depth first from the start, marking each by its key when it is first found
 * so that none is expanded twice.
 */
#include "levels/reachability.h"

#include <set>
#include <vector>

namespace levels {

namespace {

bool isSolved(const SlideModel& model, const SlideModel::Cells& kinds) {
  for (int c = 0; c < model.cellCount(); ++c) {
    if (kinds[c] != 0 && model.cost(kinds[c], c) != 0) return false;
  }
  return true;
}

}  // namespace

std::optional<bool> solvedLayoutReachable(const SlideModel& model, std::size_t maxLayouts) {
  std::set<TranspositionTable::Key> seen{model.keyOf(model.startKinds())};
  std::vector<SlideModel::Cells> frontier{model.startKinds()};
  while (!frontier.empty()) {
    const SlideModel::Cells kinds = frontier.back();
    frontier.pop_back();
    if (isSolved(model, kinds)) return true;
    for (int to = 0; to < model.cellCount(); ++to) {
      // Slides are looked for from the empty cells, each of which can take a block from any
      // neighbour.
      if (kinds[to] != 0) continue;
      for (Direction side : kAllDirections) {
        const int from = model.neighbour(to, side);
        if (from < 0 || kinds[from] == 0) continue;
        SlideModel::Cells next = kinds;
        next[to] = kinds[from];
        next[from] = 0;
        if (!seen.insert(model.keyOf(next)).second) continue;
        // The start counts as well: with maxLayouts 1, an unsolved start gives no answer as soon
        // as one slide leads to a new layout.
        if (seen.size() > maxLayouts) return std::nullopt;
        frontier.push_back(next);
      }
    }
  }
  return false;
}

}  // namespace levels
