#include "levels/pattern_estimate.h"

#include <algorithm>
#include <optional>

namespace levels {

namespace {

int transposed(int cell, int size) { return (cell % size) * size + cell / size; }

// The kind each kind becomes on the mirrored board, if every kind has a mirror image.
std::optional<std::vector<int>> mirroredKinds(const SlideModel& model) {
  int size = 1;
  while (size * size < model.cellCount()) ++size;
  std::vector<int> mirror(static_cast<std::size_t>(model.kinds()), 0);
  for (int kind = 1; kind < model.kinds(); ++kind) {
    std::vector<int> image;
    for (int c : model.solvedCells(kind)) image.push_back(transposed(c, size));
    std::sort(image.begin(), image.end());
    int found = -1;
    for (int other = 1; other < model.kinds() && found < 0; ++other) {
      if (model.countOf(other) == model.countOf(kind) && model.solvedCells(other) == image) found = other;
    }
    if (found < 0) return std::nullopt;
    mirror[static_cast<std::size_t>(kind)] = found;
  }
  return mirror;
}

}  // namespace

PatternEstimate::PatternEstimate(const SlideModel& model, const PatternDatabases* patterns,
                                 const SlideModel::Cells& kinds)
    : model_(model), patterns_(patterns) {
  std::vector<int> asIs(static_cast<std::size_t>(model.kinds()));
  for (int k = 0; k < model.kinds(); ++k) asIs[static_cast<std::size_t>(k)] = k;
  views_.emplace_back();
  for (int c = 0; c < model.cellCount(); ++c) views_[0].cell[c] = c;
  if (patterns_) {
    place(views_[0], asIs, kinds);
    if (const auto mirror = mirroredKinds(model)) {
      int size = 1;
      while (size * size < model.cellCount()) ++size;
      views_.emplace_back();
      for (int c = 0; c < model.cellCount(); ++c) views_[1].cell[c] = transposed(c, size);
      place(views_[1], *mirror, kinds);
    }
  } else {
    views_[0].slot.fill(-1);
  }
  for (int c = 0; c < model.cellCount(); ++c) {
    if (kinds[c] != 0 && views_[0].slot[c] < 0) distances_ += model.cost(kinds[c], c);
  }
}

void PatternEstimate::place(View& view, const std::vector<int>& kindInView, const SlideModel::Cells& kinds) {
  view.slot.fill(-1);
  for (std::size_t g = 0; g < patterns_->groups().size(); ++g) {
    const auto& group = patterns_->groups()[g];
    std::uint32_t index = 0;
    for (std::size_t s = 0; s < group.slotKinds.size(); ++s) {
      for (int c = 0; c < model_.cellCount(); ++c) {
        if (kinds[c] == 0 || kindInView[static_cast<std::size_t>(kinds[c])] != group.slotKinds[s] || view.slot[c] >= 0) continue;
        view.slot[c] = static_cast<int>(g * kSlotsPerGroup + s);
        index += static_cast<std::uint32_t>(view.cell[c]) * group.weights[s];
        break;
      }
    }
    view.index.push_back(index);
    view.sum += tableAt(g, index);
  }
}

int PatternEstimate::tableAt(std::size_t group, std::uint32_t index) const {
  return patterns_->groups()[group].distance[index];
}

int PatternEstimate::value() const {
  int tables = 0;
  for (const View& view : views_) tables = std::max(tables, view.sum);
  return distances_ + tables;
}

bool PatternEstimate::hopeless() const {
  return std::any_of(views_.begin(), views_.end(), [](const View& v) { return v.sum >= PatternDatabases::kUnreached; });
}

void PatternEstimate::slide(int from, int to, int kind) {
  if (views_[0].slot[from] < 0) distances_ += model_.cost(kind, to) - model_.cost(kind, from);
  for (View& view : views_) {
    const int slot = view.slot[from];
    view.slot[to] = slot;
    view.slot[from] = -1;
    if (slot < 0) continue;
    const auto g = static_cast<std::size_t>(slot / kSlotsPerGroup);
    const std::uint32_t weight = patterns_->groups()[g].weights[static_cast<std::size_t>(slot % kSlotsPerGroup)];
    const std::uint32_t moved = view.index[g] + static_cast<std::uint32_t>(view.cell[to]) * weight -
                                static_cast<std::uint32_t>(view.cell[from]) * weight;
    view.sum += tableAt(g, moved) - tableAt(g, view.index[g]);
    view.index[g] = moved;
  }
}

}  // namespace levels
