#pragma once

#include <cstdint>
#include <vector>

#include "levels/slide_model.h"

namespace levels {

// Additive pattern databases: the blocks whose kinds have exactly as many solved cells as
// blocks are split into groups of a few blocks, and for each group a table holds, for every
// placement of its blocks, the fewest slides of those blocks alone that bring them home (other
// blocks count as free space). Only the group's own slides are counted, so the groups' values
// add up to an admissible estimate. Blocks of one kind are interchangeable: the table is built
// from every way of putting them on their cells, so any order of them reads the same value.
class PatternDatabases {
 public:
  struct Group {
    std::vector<int> slotKinds;          // the kind of each block slot
    std::vector<std::uint32_t> weights;  // index = sum of cell * weight over the slots
    std::vector<std::uint8_t> distance;  // by index; kUnreached where no placement maps
  };
  static constexpr std::uint8_t kUnreached = 255;

  // Builds the tables for the model's tight kinds; kinds that have more solved cells than
  // blocks, or more blocks than a table can hold, are left to the distance estimate.
  explicit PatternDatabases(const SlideModel& model);

  const std::vector<Group>& groups() const { return groups_; }
  bool covers(int kind) const { return kind > 0 && kind < static_cast<int>(covered_.size()) && covered_[kind]; }

 private:
  void build(const SlideModel& model, Group& group) const;

  std::vector<Group> groups_;
  std::vector<bool> covered_;
};

}  // namespace levels
