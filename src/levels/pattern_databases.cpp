#include "levels/pattern_databases.h"

#include "levels/binomial.h"
#include "levels/pattern_table_build.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace levels {

namespace {

constexpr int kMaxCells = SlideModel::kMaxCells;

// A set's rank read from two tables, one for its low cells and one for its high cells given how
// many low cells it has: both the table build and the search rank a set on every slide, and a
// loop over its cells was a large part of their time.
constexpr int kLowCells = 13;
constexpr int kHighCells = kMaxCells - kLowCells;
struct RankTables {
  std::array<std::uint32_t, 1u << kLowCells> low{};
  // How many low cells a set has; a table, as the build targets no popcount instruction.
  std::array<std::uint8_t, 1u << kLowCells> lowCount{};
  std::array<std::array<std::uint32_t, 1u << kHighCells>, kLowCells + 1> high{};
  // Each set's entry is that of the set without its highest cell plus that cell's term.
  constexpr RankTables() {
    for (std::uint32_t set = 1; set < low.size(); ++set) {
      const int top = std::bit_width(set) - 1;
      lowCount[set] = static_cast<std::uint8_t>(lowCount[set ^ (1u << top)] + 1);
      low[set] = low[set ^ (1u << top)] + binomial(top, lowCount[set]);
    }
    for (int below = 0; below <= kLowCells; ++below) {
      for (std::uint32_t set = 1; set < high[below].size(); ++set) {
        const int top = std::bit_width(set) - 1;
        high[below][set] = high[below][set ^ (1u << top)] + binomial(kLowCells + top, below + std::popcount(set));
      }
    }
  }
};
// Not constexpr: clang gives up on a loop this long at compile time, and filling it at start
// takes microseconds.
const RankTables kRanks;

}  // namespace

std::uint32_t PatternDatabases::setRank(std::uint32_t cells) {
  const std::uint32_t low = cells & ((1u << kLowCells) - 1);
  return kRanks.low[low] + kRanks.high[kRanks.lowCount[low]][cells >> kLowCells];
}

PatternDatabases::PatternDatabases(const SlideModel& model, std::uint64_t maxEntries, bool followEmptyCell)
    : PatternDatabases(PatternTableBuild(model, maxEntries, followEmptyCell).take()) {}

std::optional<PatternDatabases> PatternDatabases::fromGroups(const SlideModel& model, std::uint64_t maxEntries,
                                                             std::vector<Group> groups) {
  PatternDatabases tables(model, maxEntries, nullptr);
  if (groups.size() != tables.groups_.size()) return std::nullopt;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    Group& mine = tables.groups_[g];
    if (groups[g].kinds != mine.kinds || groups[g].weights != mine.weights ||
        groups[g].distance.size() != mine.distance.size()) {
      return std::nullopt;
    }
    mine.distance = std::move(groups[g].distance);
  }
  return tables;
}

PatternDatabases::PatternDatabases(const SlideModel& model, std::uint64_t maxEntries, std::nullptr_t)
    : groupOf_(static_cast<std::size_t>(model.kinds()), -1), weightOf_(static_cast<std::size_t>(model.kinds()), 0) {
  const int cells = model.cellCount();
  std::vector<int> tight;
  for (int kind = 1; kind < model.kinds(); ++kind) {
    const int count = model.countOf(kind);
    if (binomial(cells, count) <= maxEntries && static_cast<int>(model.solvedCells(kind).size()) == count) {
      tight.push_back(kind);
    }
  }
  // Kinds whose cells lie close together share a group, which is what makes a table stronger
  // than the distances. Each group starts from the kind left that lies farthest from the cells
  // no table covers (where the empty cells and the free blocks end; on the fifteen-puzzle this
  // gives the classic 6-6-3 split, the three next to the empty cell's home), and takes, while the
  // table has room, the kind closest to all of its kinds so far. Ties go to the later cells.
  int size = 1;
  while (size * size < cells) ++size;
  const auto apart = [&](int a, int b) {
    int nearest = 2 * size;
    for (int p : model.solvedCells(a)) {
      for (int q : model.solvedCells(b)) {
        nearest = std::min(nearest, std::abs(p / size - q / size) + std::abs(p % size - q % size));
      }
    }
    return nearest;
  };
  const auto later = [&](int a, int b) { return model.solvedCells(a).front() > model.solvedCells(b).front(); };
  std::sort(tight.begin(), tight.end(), later);
  std::uint32_t covered = 0;
  for (int kind : tight) {
    for (int c : model.solvedCells(kind)) covered |= 1u << c;
  }
  std::vector<int> fromUncovered(static_cast<std::size_t>(model.kinds()), 0);
  for (int kind : tight) {
    int nearest = 0;
    for (int u = 0; u < cells; ++u) {
      if ((covered & (1u << u)) != 0) continue;
      int d = 2 * size;
      for (int p : model.solvedCells(kind)) d = std::min(d, std::abs(p / size - u / size) + std::abs(p % size - u % size));
      nearest = nearest == 0 ? d : std::min(nearest, d);
    }
    fromUncovered[static_cast<std::size_t>(kind)] = nearest;
  }
  while (!tight.empty()) {
    Group& group = groups_.emplace_back();
    std::uint64_t entries = 1;
    for (;;) {
      int best = -1;
      int bestSum = 0;
      for (std::size_t i = 0; i < tight.size(); ++i) {
        if (entries * binomial(cells, model.countOf(tight[i])) > maxEntries) continue;
        // A group's first kind: the farthest (a larger distance scores lower).
        int sum = group.kinds.empty() ? -fromUncovered[static_cast<std::size_t>(tight[i])] : 0;
        for (int kind : group.kinds) sum += apart(kind, tight[i]);
        if (best < 0 || sum < bestSum) {
          best = static_cast<int>(i);
          bestSum = sum;
        }
      }
      if (best < 0) break;
      const int kind = tight[static_cast<std::size_t>(best)];
      tight.erase(tight.begin() + best);
      groupOf_[static_cast<std::size_t>(kind)] = static_cast<int>(groups_.size() - 1);
      weightOf_[static_cast<std::size_t>(kind)] = static_cast<std::uint32_t>(entries);
      group.kinds.push_back(kind);
      group.weights.push_back(static_cast<std::uint32_t>(entries));
      entries *= binomial(cells, model.countOf(kind));
    }
    group.distance.assign(entries, kUnreached);
  }
}

}  // namespace levels
