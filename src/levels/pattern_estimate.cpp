/*
 * Keeps the estimate as running sums. The constructor ranks the whole layout through place(), once
 * as it is and, when every kind has a mirror image, once transposed. After that slide() updates
 * only the distance, or the one table reading per view, that the moved block affects, so its calls
 * must follow the board's slides one for one; a slide is taken back by another with from and to
 * exchanged. value() adds the distances to the larger table sum.
 */
#include "levels/pattern_estimate.h"

#include <algorithm>
#include <optional>

namespace levels {

namespace {

// Swaps row and column: on a 4x4 board cell 6 (row 1, column 2) becomes 2 * 4 + 1 = 9.
int transposed(int cell, int size) { return (cell % size) * size + cell / size; }

// The kind each kind becomes on the mirrored board, if every kind has a mirror image.
std::optional<std::vector<int>> mirroredKinds(const SlideModel& model) {
  int size = 1;
  while (size * size < model.cellCount()) ++size;
  std::vector<int> mirror(static_cast<std::size_t>(model.kinds()), 0);
  for (int kind = 1; kind < model.kinds(); ++kind) {
    std::vector<int> image;
    for (int c : model.solvedCells(kind)) image.push_back(transposed(c, size));
    // The lists are compared element by element below, so the transposed cells must be in
    // ascending order again.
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

// The model and the tables are referred to, not copied, so both must outlive the estimate.
PatternEstimate::PatternEstimate(const SlideModel& model, const PatternDatabases* patterns,
                                 const SlideModel::Cells& kinds)
    : model_(model), patterns_(patterns) {
  for (int k = 0; k < model.kinds(); ++k) single_.push_back(model.countOf(k) == 1);
  if (patterns_) {
    View& asIs = views_.emplace_back();
    for (int k = 0; k < model.kinds(); ++k) asIs.kind.push_back(k);
    for (int c = 0; c < model.cellCount(); ++c) asIs.cell[c] = c;
    place(asIs, kinds);
    if (auto mirror = mirroredKinds(model)) {
      int size = 1;
      while (size * size < model.cellCount()) ++size;
      // Adding this view may move the first one in memory, so asIs must not be used from here on.
      View& mirrored = views_.emplace_back();
      mirrored.kind = std::move(*mirror);
      for (int c = 0; c < model.cellCount(); ++c) mirrored.cell[c] = transposed(c, size);
      place(mirrored, kinds);
    }
  }
  // The covered kinds are the same in both views: a kind and its mirror image have as many
  // blocks and solved cells.
  for (int c = 0; c < model.cellCount(); ++c) {
    if (kinds[c] != 0 && !(patterns_ && patterns_->covers(kinds[c]))) distances_ += model.cost(kinds[c], c);
  }
}

void PatternEstimate::place(View& view, const SlideModel::Cells& kinds) {
  view.cells.assign(static_cast<std::size_t>(model_.kinds()), 0);
  for (int c = 0; c < model_.cellCount(); ++c) {
    if (kinds[c] != 0) view.cells[static_cast<std::size_t>(view.kind[static_cast<std::size_t>(kinds[c])])] |= 1u << view.cell[c];
  }
  view.index.assign(patterns_->groups().size(), 0);
  for (int k = 1; k < model_.kinds(); ++k) {
    if (!patterns_->covers(k)) continue;
    view.index[static_cast<std::size_t>(patterns_->groupOf(k))] +=
        PatternDatabases::setRank(view.cells[static_cast<std::size_t>(k)]) * patterns_->weightOf(k);
  }
  for (std::size_t g = 0; g < view.index.size(); ++g) {
    view.reading.push_back(tableAt(g, view.index[g]));
    view.sum += view.reading.back();
  }
}

int PatternEstimate::tableAt(std::size_t group, std::uint32_t index) const {
  return patterns_->groups()[group].distance[index];
}

int PatternEstimate::value() const {
  int tables = 0;
  // Without tables there are no views, and the estimate is the distances alone.
  for (const View& view : views_) tables = std::max(tables, view.sum);
  return distances_ + tables;
}

bool PatternEstimate::hopeless() const {
  return std::any_of(views_.begin(), views_.end(), [](const View& v) { return v.sum >= PatternDatabases::kUnreached; });
}

void PatternEstimate::slide(int from, int to, int kind) {
  if (!patterns_ || !patterns_->covers(kind)) {
    distances_ += model_.cost(kind, to) - model_.cost(kind, from);
    return;
  }
  const bool single = single_[static_cast<std::size_t>(kind)];
  for (View& view : views_) {
    const int k = view.kind[static_cast<std::size_t>(kind)];
    const int a = view.cell[from];
    const int b = view.cell[to];
    // A single block's rank is its cell number, so the rank changes by b - a. A negative change
    // wraps, and wraps back when added to the index: from 9 to 5 with weight 16 the index drops by
    // 64. view.cells stays as place() left it for such kinds, as it is not read again.
    std::uint32_t delta = static_cast<std::uint32_t>(b - a);
    if (!single) {
      std::uint32_t& cells = view.cells[static_cast<std::size_t>(k)];
      const std::uint32_t before = PatternDatabases::setRank(cells);
      // Clears a and sets b in one step, which holds only while a block of this kind stands on a
      // and none on b.
      cells ^= (1u << a) | (1u << b);
      delta = PatternDatabases::setRank(cells) - before;
    }
    const auto g = static_cast<std::size_t>(patterns_->groupOf(k));
    view.index[g] += delta * patterns_->weightOf(k);
    const int reading = tableAt(g, view.index[g]);
    // Exchanging the old reading for the new keeps sum equal to the total over the groups without
    // adding them up again.
    view.sum += reading - view.reading[g];
    view.reading[g] = reading;
  }
}

}  // namespace levels
