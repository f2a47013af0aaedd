#include "levels/pattern_databases.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace levels {

namespace {

constexpr int kMaxCells = SlideModel::kMaxCells;

// binomial[n][k] = C(n, k) for every n and k a board can need.
struct Binomials {
  std::array<std::array<std::uint32_t, kMaxCells + 2>, kMaxCells + 1> value{};
  constexpr Binomials() {
    for (int n = 0; n <= kMaxCells; ++n) {
      value[n][0] = 1;
      for (int k = 1; k <= n; ++k) value[n][k] = value[n - 1][k - 1] + (k < n ? value[n - 1][k] : 0);
    }
  }
};
constexpr Binomials kBinomials;

constexpr std::uint32_t binomial(int n, int k) { return k > n ? 0 : kBinomials.value[n][k]; }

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

// Division by a number fixed for the whole build as a multiplication: the build splits every
// index it visits into its kinds' ranks, and a hardware division per kind was most of its time.
// Exact for any 32-bit numerator: the rounding error stays below 2^-32.
class Divisor {
 public:
  explicit Divisor(std::uint32_t d) : d_(d), m_(d > 1 ? ~std::uint64_t{0} / d + 1 : 0) {}
  std::uint32_t quotient(std::uint32_t n) const {
    __extension__ using Wide = unsigned __int128;
    return d_ > 1 ? static_cast<std::uint32_t>((static_cast<Wide>(n) * m_) >> 64) : n;
  }
  std::uint32_t divisor() const { return d_; }

 private:
  std::uint32_t d_;
  std::uint64_t m_;
};

// Every set of `count` of the first `cells` cells, by rank: in increasing order of their bits,
// which is the order of their ranks.
std::vector<std::uint32_t> setsByRank(int count, int cells) {
  std::vector<std::uint32_t> sets;
  sets.reserve(binomial(cells, count));
  const std::uint32_t end = 1u << cells;
  for (std::uint32_t set = (1u << count) - 1; set < end;) {
    sets.push_back(set);
    // The next larger number with as many bits set.
    const std::uint32_t lowest = set & (~set + 1);
    const std::uint32_t ripple = set + lowest;
    set = ripple | (((set ^ ripple) >> 2) / lowest);
  }
  return sets;
}

}  // namespace

std::uint32_t PatternDatabases::setRank(std::uint32_t cells) {
  const std::uint32_t low = cells & ((1u << kLowCells) - 1);
  return kRanks.low[low] + kRanks.high[kRanks.lowCount[low]][cells >> kLowCells];
}

PatternDatabases::PatternDatabases(const SlideModel& model, std::uint64_t maxEntries, bool followEmptyCell)
    : PatternDatabases(model, maxEntries, nullptr) {
  for (Group& group : groups_) build(model, group, followEmptyCell);
}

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

namespace {

// A group table's index taken apart: for each of the group's kinds the rank of its placement
// and the cells its blocks hold.
class GroupIndex {
 public:
  GroupIndex(const SlideModel& model, const PatternDatabases::Group& group) : weights_(group.weights) {
    const int cells = model.cellCount();
    for (int kind : group.kinds) {
      count_.push_back(model.countOf(kind));
      sets_.emplace_back(binomial(cells, count_.back()));
      cellsOfRank_.push_back(count_.back() > 1 ? setsByRank(count_.back(), cells) : std::vector<std::uint32_t>{});
    }
    at_.resize(count_.size());
    rank_.resize(count_.size());
  }

  std::size_t kinds() const { return count_.size(); }
  // Takes the index apart; returns the cells the group's blocks hold.
  std::uint32_t read(std::uint32_t index) {
    std::uint32_t occupied = 0;
    for (std::size_t j = 0; j < count_.size(); ++j) {
      const std::uint32_t higher = sets_[j].quotient(index);
      rank_[j] = index - higher * sets_[j].divisor();
      index = higher;
      at_[j] = count_[j] == 1 ? 1u << rank_[j] : cellsOfRank_[j][rank_[j]];
      occupied |= at_[j];
    }
    return occupied;
  }
  std::uint32_t cellsOf(std::size_t j) const { return at_[j]; }
  // The index the read one becomes when a block of kind j slides from one cell to another.
  std::uint32_t moved(std::uint32_t index, std::size_t j, int from, int to) const {
    const std::uint32_t rank =
        count_[j] == 1 ? static_cast<std::uint32_t>(to) : PatternDatabases::setRank(at_[j] ^ (1u << from) ^ (1u << to));
    return index + (rank - rank_[j]) * weights_[j];
  }

 private:
  const std::vector<std::uint32_t>& weights_;
  std::vector<int> count_;
  std::vector<Divisor> sets_;
  std::vector<std::vector<std::uint32_t>> cellsOfRank_;
  std::vector<std::uint32_t> at_;
  std::vector<std::uint32_t> rank_;
};

// The cells of an n x n board reachable from `seed` through `open` cells, as bits.
class Flood {
 public:
  explicit Flood(int cells) : all_((1u << cells) - 1) {
    while (size_ * size_ < cells) ++size_;
    for (int r = 0; r < size_; ++r) {
      firstColumn_ |= 1u << (r * size_);
      lastColumn_ |= 1u << (r * size_ + size_ - 1);
    }
  }
  std::uint32_t fill(std::uint32_t seed, std::uint32_t open) const {
    std::uint32_t region = seed;
    for (;;) {
      const std::uint32_t grown = (region | ((region << 1) & ~firstColumn_) | ((region >> 1) & ~lastColumn_) |
                                   (region << size_) | (region >> size_)) &
                                  open & all_;
      if ((grown | seed) == region) return region;
      region = grown | seed;
    }
  }

 private:
  std::uint32_t all_;
  int size_ = 1;
  std::uint32_t firstColumn_ = 0;
  std::uint32_t lastColumn_ = 0;
};

}  // namespace

// Breadth-first from the solved placement of the group, counting only the group's own slides.
// With one empty cell (and when asked) the empty cell is part of what the search tracks: a group block slides
// only into it, and the other blocks move it about for free, so what matters is the region of
// cells outside the group it can reach. With more empty cells any cell outside the group counts
// as free (weaker, but still never more than the slides needed).
void PatternDatabases::build(const SlideModel& model, Group& group, bool followEmptyCell) const {
  GroupIndex decode(model, group);
  std::uint32_t solved = 0;
  std::uint32_t home = 0;
  for (std::size_t j = 0; j < group.kinds.size(); ++j) {
    std::uint32_t cells = 0;
    for (int c : model.solvedCells(group.kinds[j])) cells |= 1u << c;
    home |= cells;
    solved += setRank(cells) * group.weights[j];
  }
  const std::uint32_t board = (1u << model.cellCount()) - 1;
  const bool trackEmpty = followEmptyCell && model.countOf(0) == 1;
  const Flood flood(model.cellCount());
  // By index: the cells outside the group from which the empty cell has been searched.
  std::vector<std::uint32_t> searched(trackEmpty ? group.distance.size() : 0, 0);
  struct State {
    std::uint32_t index;
    std::uint32_t region;  // where the empty cell may be; every free cell when not tracked
  };
  std::vector<State> frontier;
  group.distance[solved] = 0;
  if (trackEmpty) {
    for (std::uint32_t left = board & ~home; left != 0;) {
      const std::uint32_t region = flood.fill(left & (~left + 1), board & ~home);
      searched[solved] |= region;
      frontier.push_back({solved, region});
      left &= ~region;
    }
  } else {
    frontier.push_back({solved, board & ~home});
  }
  std::vector<State> next;
  for (std::uint8_t depth = 0; !frontier.empty() && depth < kUnreached - 1; ++depth) {
    next.clear();
    for (const State& state : frontier) {
      const std::uint32_t occupied = decode.read(state.index);
      for (std::size_t j = 0; j < decode.kinds(); ++j) {
        for (std::uint32_t blocks = decode.cellsOf(j); blocks != 0; blocks &= blocks - 1) {
          const int from = std::countr_zero(blocks);
          for (Direction side : kAllDirections) {
            const int to = model.neighbour(from, side);
            if (to < 0 || (state.region & (1u << to)) == 0) continue;
            const std::uint32_t moved = decode.moved(state.index, j, from, to);
            const std::uint32_t free = board & ~(occupied ^ (1u << from) ^ (1u << to));
            std::uint32_t region = free;
            if (trackEmpty) {
              if ((searched[moved] & (1u << from)) != 0) continue;
              region = flood.fill(1u << from, free);
              searched[moved] |= region;
            } else if (group.distance[moved] != kUnreached) {
              continue;
            }
            if (group.distance[moved] == kUnreached) group.distance[moved] = static_cast<std::uint8_t>(depth + 1);
            next.push_back({moved, region});
          }
        }
      }
    }
    frontier.swap(next);
  }
}

}  // namespace levels
