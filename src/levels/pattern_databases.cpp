#include "levels/pattern_databases.h"

#include <algorithm>
#include <array>
#include <bit>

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

PatternDatabases::PatternDatabases(const SlideModel& model, std::uint64_t maxEntries)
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
  // than the distances: in cell order, each kind joins the first group it still fits in.
  std::sort(tight.begin(), tight.end(),
            [&](int a, int b) { return model.solvedCells(a).front() < model.solvedCells(b).front(); });
  std::vector<std::uint64_t> entries;
  for (int kind : tight) {
    const std::uint64_t sets = binomial(cells, model.countOf(kind));
    std::size_t g = 0;
    while (g < groups_.size() && entries[g] * sets > maxEntries) ++g;
    if (g == groups_.size()) {
      groups_.emplace_back();
      entries.push_back(1);
    }
    groups_[g].kinds.push_back(kind);
    groups_[g].weights.push_back(static_cast<std::uint32_t>(entries[g]));
    groupOf_[static_cast<std::size_t>(kind)] = static_cast<int>(g);
    weightOf_[static_cast<std::size_t>(kind)] = static_cast<std::uint32_t>(entries[g]);
    entries[g] *= sets;
  }
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    groups_[g].distance.assign(entries[g], kUnreached);
    build(model, groups_[g]);
  }
}

// Breadth-first from the solved placement of the group, one slide of one group block into a
// cell no other group block holds at a time.
void PatternDatabases::build(const SlideModel& model, Group& group) const {
  const int cells = model.cellCount();
  const std::size_t kinds = group.kinds.size();
  std::vector<int> count(kinds);
  std::vector<Divisor> sets;
  // Where a kind of several blocks reads its cells from its rank; kinds of one block need none.
  std::vector<std::vector<std::uint32_t>> cellsOfRank(kinds);
  std::uint32_t solved = 0;
  for (std::size_t j = 0; j < kinds; ++j) {
    count[j] = model.countOf(group.kinds[j]);
    sets.emplace_back(binomial(cells, count[j]));
    if (count[j] > 1) cellsOfRank[j] = setsByRank(count[j], cells);
    std::uint32_t home = 0;
    for (int c : model.solvedCells(group.kinds[j])) home |= 1u << c;
    solved += setRank(home) * group.weights[j];
  }
  group.distance[solved] = 0;
  std::vector<std::uint32_t> frontier{solved};
  std::vector<std::uint32_t> next;
  std::vector<std::uint32_t> at(kinds);
  std::vector<std::uint32_t> rankOf(kinds);
  for (std::uint8_t depth = 0; !frontier.empty() && depth < kUnreached - 1; ++depth) {
    next.clear();
    for (std::uint32_t index : frontier) {
      std::uint32_t occupied = 0;
      std::uint32_t rest = index;
      for (std::size_t j = 0; j < kinds; ++j) {
        const std::uint32_t higher = sets[j].quotient(rest);
        rankOf[j] = rest - higher * sets[j].divisor();
        rest = higher;
        at[j] = count[j] == 1 ? 1u << rankOf[j] : cellsOfRank[j][rankOf[j]];
        occupied |= at[j];
      }
      for (std::size_t j = 0; j < kinds; ++j) {
        for (std::uint32_t blocks = at[j]; blocks != 0; blocks &= blocks - 1) {
          const int from = std::countr_zero(blocks);
          for (Direction side : kAllDirections) {
            const int to = model.neighbour(from, side);
            if (to < 0 || (occupied & (1u << to)) != 0) continue;
            const std::uint32_t rank =
                count[j] == 1 ? static_cast<std::uint32_t>(to) : setRank(at[j] ^ (1u << from) ^ (1u << to));
            const std::uint32_t moved = index + (rank - rankOf[j]) * group.weights[j];
            if (group.distance[moved] != kUnreached) continue;
            group.distance[moved] = static_cast<std::uint8_t>(depth + 1);
            next.push_back(moved);
          }
        }
      }
    }
    frontier.swap(next);
  }
}

}  // namespace levels
