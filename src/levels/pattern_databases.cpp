#include "levels/pattern_databases.h"

#include <algorithm>

namespace levels {

namespace {

// Each table has cells^slots entries; this keeps one under 17 MB (6 blocks on 4x4, 5 on 5x5).
constexpr std::uint64_t kMaxEntries = std::uint64_t{1} << 24;

int slotsPerGroup(int cells) {
  int slots = 0;
  std::uint64_t entries = 1;
  while (entries * static_cast<std::uint64_t>(cells) <= kMaxEntries) {
    entries *= static_cast<std::uint64_t>(cells);
    ++slots;
  }
  return slots;
}

}  // namespace

PatternDatabases::PatternDatabases(const SlideModel& model) : covered_(static_cast<std::size_t>(model.kinds()), false) {
  const int slots = slotsPerGroup(model.cellCount());
  std::vector<int> tight;
  for (int kind = 1; kind < model.kinds(); ++kind) {
    const int count = model.countOf(kind);
    if (count <= slots && static_cast<int>(model.solvedCells(kind).size()) == count) tight.push_back(kind);
  }
  // Kinds whose cells lie close together share a group, which is what makes a table stronger
  // than the distances: in cell order, rows fill up group after group.
  std::sort(tight.begin(), tight.end(),
            [&](int a, int b) { return model.solvedCells(a).front() < model.solvedCells(b).front(); });
  Group current;
  for (int kind : tight) {
    if (static_cast<int>(current.slotKinds.size()) + model.countOf(kind) > slots) {
      groups_.push_back(std::move(current));
      current = Group{};
    }
    for (int k = 0; k < model.countOf(kind); ++k) current.slotKinds.push_back(kind);
    covered_[static_cast<std::size_t>(kind)] = true;
  }
  if (!current.slotKinds.empty()) groups_.push_back(std::move(current));
  for (Group& group : groups_) build(model, group);
}

// Breadth-first from every solved placement of the group, one slide of one group block into a
// cell no other group block holds at a time.
void PatternDatabases::build(const SlideModel& model, Group& group) const {
  const int cells = model.cellCount();
  const int slots = static_cast<int>(group.slotKinds.size());
  std::uint32_t weight = 1;
  for (int s = 0; s < slots; ++s) {
    group.weights.push_back(weight);
    weight *= static_cast<std::uint32_t>(cells);
  }
  group.distance.assign(weight, kUnreached);
  std::vector<std::uint32_t> frontier;

  // Every solved placement: each kind's blocks on its cells in every order.
  std::vector<int> placement(static_cast<std::size_t>(slots));
  const auto seed = [&](auto&& self, int slot) -> void {
    if (slot == slots) {
      std::uint32_t index = 0;
      for (int s = 0; s < slots; ++s) index += static_cast<std::uint32_t>(placement[s]) * group.weights[s];
      if (group.distance[index] == kUnreached) {
        group.distance[index] = 0;
        frontier.push_back(index);
      }
      return;
    }
    for (int cell : model.solvedCells(group.slotKinds[slot])) {
      if (std::find(placement.begin(), placement.begin() + slot, cell) != placement.begin() + slot) continue;
      placement[slot] = cell;
      self(self, slot + 1);
    }
  };
  seed(seed, 0);

  std::vector<std::uint32_t> next;
  std::vector<int> at(static_cast<std::size_t>(slots));
  for (std::uint8_t depth = 0; !frontier.empty() && depth < kUnreached - 1; ++depth) {
    next.clear();
    for (std::uint32_t index : frontier) {
      std::uint32_t rest = index;
      std::uint32_t occupied = 0;
      for (int s = 0; s < slots; ++s) {
        at[s] = static_cast<int>(rest % static_cast<std::uint32_t>(cells));
        rest /= static_cast<std::uint32_t>(cells);
        occupied |= 1u << at[s];
      }
      for (int s = 0; s < slots; ++s) {
        for (Direction side : kAllDirections) {
          const int to = model.neighbour(at[s], side);
          if (to < 0 || (occupied & (1u << to)) != 0) continue;
          const std::uint32_t moved = index + static_cast<std::uint32_t>(to) * group.weights[s] -
                                      static_cast<std::uint32_t>(at[s]) * group.weights[s];
          if (group.distance[moved] != kUnreached) continue;
          group.distance[moved] = static_cast<std::uint8_t>(depth + 1);
          next.push_back(moved);
        }
      }
    }
    frontier.swap(next);
  }
}

}  // namespace levels
