#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "levels/slide_model.h"

namespace levels {

// Additive pattern databases: the blocks whose kinds have exactly as many solved cells as
// blocks are split into groups of a few kinds, and for each group a table holds, for every
// placement of its blocks, the fewest slides of those blocks alone that bring them home (other
// blocks count as free space). Only the group's own slides are counted, so the groups' values
// add up to an admissible estimate. Blocks of one kind are interchangeable, so a table reads a
// kind's placement as the set of cells its blocks stand on: seven identical blocks on a 5x5
// board take C(25, 7) entries where seven distinct ones would take 25^7.
class PatternDatabases {
 public:
  struct Group {
    std::vector<int> kinds;              // the kinds the group covers
    std::vector<std::uint32_t> weights;  // index = sum over its kinds of setRank * weight
    std::vector<std::uint8_t> distance;  // by index; kUnreached where no placement maps
  };
  static constexpr std::uint8_t kUnreached = 255;
  // By default one table stays under 17 MB (six distinct blocks on 4x4, five on 5x5).
  static constexpr std::uint64_t kDefaultMaxEntries = std::uint64_t{1} << 24;

  // Builds the tables for the model's tight kinds, each of at most `maxEntries` entries; kinds
  // that have more solved cells than blocks, or more blocks than a table can hold, are left to
  // the distance estimate.
  // With `followEmptyCell` (and one empty cell) the build tracks where the empty cell can get
  // to: stronger tables for about three times the build.
  explicit PatternDatabases(const SlideModel& model, std::uint64_t maxEntries = kDefaultMaxEntries,
                            bool followEmptyCell = true);
  // Tables built before (read back from a file): taken when their groups are the ones this
  // model would build, else none.
  static std::optional<PatternDatabases> fromGroups(const SlideModel& model, std::uint64_t maxEntries,
                                                    std::vector<Group> groups);

  const std::vector<Group>& groups() const { return groups_; }
  bool covers(int kind) const { return kind > 0 && kind < static_cast<int>(groupOf_.size()) && groupOf_[kind] >= 0; }
  // The group holding a covered kind, and the weight of the kind's set rank in its index.
  int groupOf(int kind) const { return groupOf_[static_cast<std::size_t>(kind)]; }
  std::uint32_t weightOf(int kind) const { return weightOf_[static_cast<std::size_t>(kind)]; }

  // The rank of a set of cells (a bit per cell) among the sets of as many cells, from 0.
  static std::uint32_t setRank(std::uint32_t cells);

 private:
  // The groups and their indexes, with every distance still unreached.
  PatternDatabases(const SlideModel& model, std::uint64_t maxEntries, std::nullptr_t unbuilt);
  friend class PatternTableBuild;

  std::vector<Group> groups_;
  std::vector<int> groupOf_;
  std::vector<std::uint32_t> weightOf_;
};

}  // namespace levels
